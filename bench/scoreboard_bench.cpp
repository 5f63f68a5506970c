// The score server's costs: how much play one CPU second of a verifier
// checks, and how many submissions the server gets through when every
// verifier is busy.
#include "build_paths.h"
#include "scoreboard_process.h"

#include "child_process.h"
#include "server_options.h"
#include "server_limits.h"

#include "game/game_version.h"
#include "replay/replay_file.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace {

constexpr double TICKS_PER_SECOND = 40;
constexpr int CLIENTS = 8;
constexpr auto VERIFY_LIMIT = std::chrono::minutes(5);

double children_cpu_seconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Verified game-seconds per CPU-second of the verifier, its start-up
// included.
void BM_VerifyReplay(benchmark::State& state)
{
    const std::string replay = simulator_replay(7, WHOLE_GAME_TICKS);
    const uint64_t ticks = decode_replay(replay, game_version).replay->ticks();
    const double cpu_before = children_cpu_seconds();
    for (auto _ : state) {
        const ChildRun run =
            run_child(build_paths::scoreboard, {VERIFIER_ARGUMENT}, replay, {std::chrono::steady_clock::now() + VERIFY_LIMIT});
        if (!run.output.starts_with("verified"))
            state.SkipWithError(("the verifier answered: " + run.output).c_str());
    }
    const double cpu = children_cpu_seconds() - cpu_before;
    state.counters["game_seconds_per_cpu_second"] =
        static_cast<double>(ticks) / TICKS_PER_SECOND * static_cast<double>(state.iterations()) / cpu;
}
BENCHMARK(BM_VerifyReplay)->Unit(benchmark::kMillisecond)->UseRealTime();

// Submissions that every verifier plays to their last tick before it finds
// the game off its course, from several clients at once; each its own, as
// a refusal is remembered.
void BM_SubmissionsWithVerifiersBusy(benchmark::State& state)
{
    Replay off_course = *decode_replay(simulator_replay(8, WHOLE_GAME_TICKS), game_version).replay;
    const uint64_t last_checksum = off_course.checksums.back();
    std::mutex encoding;
    uint64_t submissions = 0;
    const auto next_body = [&] {
        std::lock_guard lock(encoding);
        off_course.checksums.back() = last_checksum ^ ++submissions;
        return encode_replay(off_course);
    };
    ScoreboardProcess server(scratch_folder() + "/bench.sqlite3",
                             {"--requests-per-minute", "1000000", "--verify-cpu-seconds-per-hour", "1000000", "--queue",
                              std::to_string(2 * CLIENTS)});
    if (server.url().empty()) {
        state.SkipWithError("the server did not start");
        return;
    }
    std::atomic<int> refused_otherwise{0};
    for (auto _ : state) {
        std::vector<std::thread> clients;
        for (int c = 0; c < CLIENTS; c++)
            clients.emplace_back([&] {
                const httplib::Result result =
                    server.client()->Post("/api/games", next_body(), "application/octet-stream");
                if (!result || result->status != 422)
                    refused_otherwise++;
            });
        for (std::thread& client : clients)
            client.join();
    }
    if (refused_otherwise)
        state.SkipWithError("a submission was not refused for leaving its course");
    state.SetItemsProcessed(state.iterations() * CLIENTS);
}
BENCHMARK(BM_SubmissionsWithVerifiersBusy)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
