/*
 * Makes one video in a child process and reads back what the child said. run_renderer takes a
 * replay on standard input, starts the library with no system driver and 8-bit colour, and starts
 * the game headless with every sound request handed to a callback that does nothing. It then
 * exports the video to the given path and prints one line: "made", or "failed " with the problem.
 * video_made turns that line back into a yes or a reason.
 */
#include "render_child.h"

#include "child_process.h"
#include "server_limits.h"

#include "game/game_folders.h"
#include "game/headless_sound.h"
#include "game/replay_video.h"

#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char* MADE = "made";
constexpr const char* FAILED = "failed ";
constexpr int COLOUR_DEPTH = 8;

void no_sound(const SampleRequest&) {}

// Returns 0 even on failure, because the outcome travels in the printed line and not in the exit
// status.
int answer_failed(const std::string& problem)
{
    std::printf("%s%s\n", FAILED, problem.c_str());
    return 0;
}

} // namespace

int run_renderer(const char* video_path)
{
    if (!tied_to_server())
        return 1;
    const std::string bytes = standard_input(MAX_SUBMISSION_BYTES);
    if (bytes.size() > MAX_SUBMISSION_BYTES)
        return answer_failed("the replay is larger than the server takes");
    // As the game's own export: no window, no sound device, no settings.
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0)
        return answer_failed("the library did not start");
    set_color_depth(COLOUR_DEPTH);
    use_game_data_folder();
    start_headless_with_sound(true, no_sound);
    const std::optional<VideoFailure> failure = export_replay_video_bytes(bytes, video_path, {});
    if (failure)
        return answer_failed((failure->replay_refused ? "the replay is refused: " : "") + failure->problem);
    std::printf("%s\n", MADE);
    return 0;
}

bool video_made(const std::string& output, std::string& problem)
{
    // Only the exact line "made\n" counts as success. For "failed no disk\n" the prefix is cut and
    // the trailing newline trimmed, which leaves "no disk".
    if (output == std::string(MADE) + "\n")
        return true;
    if (output.starts_with(FAILED))
        problem = output.substr(std::char_traits<char>::length(FAILED));
    else
        problem = "the renderer gave no answer";
    while (!problem.empty() && problem.back() == '\n')
        problem.pop_back();
    return false;
}
