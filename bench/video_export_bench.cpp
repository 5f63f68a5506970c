// What writing a kept game as a video costs: pictures (ticks) per CPU
// second at 1x and 2x, the game's own play and drawing, the sound's mixing
// and both encoders included. 40 a second is the game's own pace.
#include "scoreboard_process.h"

#include "game/headless_sound.h"
#include "game/replay_video.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>

namespace {

constexpr double TICKS_PER_SECOND = 40;
// A minute and a quarter of a protected autopilot game with its sound.
constexpr int VIDEO_TICKS = 3000;

void unheard(const SampleRequest&) {}

double cpu_seconds()
{
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

void BM_ExportVideo(benchmark::State& state)
{
    const std::string replay = simulator_replay(3, VIDEO_TICKS, {"--invulnerable", "--sound"});
    static bool started = false;
    if (!started)
        start_headless_with_sound(true, unheard);
    started = true;
    VideoOptions options;
    options.scale = static_cast<int>(state.range(0));
    const std::string video = scratch_folder() + "/bench.webm";
    const double cpu_before = cpu_seconds();
    for (auto _ : state)
        if (const std::optional<VideoFailure> failure = export_replay_video_bytes(replay, video, options))
            state.SkipWithError(failure->problem.c_str());
    const double pictures_per_cpu_second =
        static_cast<double>(VIDEO_TICKS) * static_cast<double>(state.iterations()) / (cpu_seconds() - cpu_before);
    state.counters["pictures_per_cpu_second"] = pictures_per_cpu_second;
    state.counters["times_real_time"] = pictures_per_cpu_second / TICKS_PER_SECOND;
    std::filesystem::remove(video);
}
BENCHMARK(BM_ExportVideo)->Arg(1)->Arg(2)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace
