/*
 * Carries out the video export asked for on the command line: it reads the replay, brings up the
 * library with no system driver, hands the replay to export_replay_video and turns the outcome
 * into an exit status. A TerminalProgress object, made before the export so its clock starts
 * there, redraws one status line per progress call when standard error is a terminal, and end()
 * closes that line once the export returns.
 */
#include "game/video_export_command.h"

#include "game/game_folders.h"
#include "game/game_version.h"
#include "game/headless_sound.h"
#include "game/replay_video.h"
#include "game/replay_viewing.h"
#include "sound/sample_mixer.h"

#include <allegro.h>

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int EXIT_VIDEO_FAILED = 1;
constexpr int COLOUR_DEPTH = 8;

// Given to the headless start-up so every sample request it gets is dropped.
void no_sound(const SampleRequest&) {}

// "3:07" for 187 seconds.
std::string minutes_and_seconds(uint64_t seconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%llu:%02llu", static_cast<unsigned long long>(seconds / 60),
                  static_cast<unsigned long long>(seconds % 60));
    return text;
}

// One line on the terminal, written over as the video grows: how much is
// done, how far into the game, and how long the rest should take at the
// pace so far.
class TerminalProgress {
public:
    explicit TerminalProgress(const char* video_path) : video_path_(video_path) {}

    void operator()(const VideoProgress& progress)
    {
        const double elapsed = std::chrono::duration<double>(Clock::now() - start_).count();
        const double share = static_cast<double>(progress.ticks_done) / static_cast<double>(progress.ticks);
        // The rest is estimated at the pace so far: 30 s elapsed at a share of 0.25 gives 30 ×
        // 0.75 / 0.25 = 90 s, shown as 1:30; the added 0.5 rounds to the nearest second, and a
        // share of zero shows 0:00.
        const auto remaining = static_cast<uint64_t>(share > 0.0 ? elapsed * (1.0 - share) / share + 0.5 : 0.0);
        const std::string game_time = minutes_and_seconds(progress.ticks_done / RENDER_TICKS_PER_SECOND);
        const std::string game_length = minutes_and_seconds(progress.ticks / RENDER_TICKS_PER_SECOND);
        // The leading carriage return puts each update over the last one on the same line.
        std::fprintf(stderr, "\rvorantine: %s %3d%%  game time %s of %s  ETA %s ", video_path_,
                     static_cast<int>(share * 100.0), game_time.c_str(), game_length.c_str(),
                     minutes_and_seconds(remaining).c_str());
        shown_ = true;
    }
    // The line is left as it stands, and what follows starts below it.
    void end() const
    {
        if (shown_)
            std::fputc('\n', stderr);
    }

private:
    using Clock = std::chrono::steady_clock;
    const char* video_path_;
    Clock::time_point start_ = Clock::now();
    bool shown_ = false;
};

} // namespace

int export_video_file(const char* replay_path, const char* video_path, int scale)
{
    // The replay is read before the library starts, so a refused file ends the command before any
    // start-up.
    const ReplayReading reading = read_replay_file(replay_path, game_version);
    if (!reading.replay)
        return refuse_replay(replay_path, reading.problem);
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        std::fputs("vorantine: the library did not start\n", stderr);
        return EXIT_VIDEO_FAILED;
    }
    set_color_depth(COLOUR_DEPTH);
    use_game_data_folder();
    start_headless_with_sound(true, no_sound);

    TerminalProgress terminal(video_path);
    VideoOptions options;
    options.scale = scale;
    if (isatty(STDERR_FILENO))
        options.progress = [&](const VideoProgress& progress) { terminal(progress); };
    const std::optional<VideoFailure> failure = export_replay_video(*reading.replay, video_path, options);
    // Called on every path after the export, so the progress line is ended before any message that
    // follows.
    terminal.end();
    if (!failure)
        return EXIT_SUCCESS;
    if (failure->replay_refused)
        return refuse_replay(replay_path, failure->problem);
    std::fprintf(stderr, "vorantine: cannot write the video %s: %s\n", video_path, failure->problem.c_str());
    return EXIT_VIDEO_FAILED;
}
