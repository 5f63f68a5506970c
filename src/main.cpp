/*
 * Reads the command line into a Request and acts on it: an answered request (help, version or a
 * refusal) returns its status at once, a video request runs the headless export, a replay request
 * plays that file back, and otherwise the game starts up, shows its first screen and runs the
 * title menu. The checks between options run after the whole line is read, so the order the
 * options are given in does not matter.
 */
#include "desktop/quit_signals.h"
#include "desktop/window_icon.h"
#include "desktop/window_identity.h"
#include "frontend/press_space.h"
#include "frontend/title_menu.h"
#include "game/command_line.h"
#include "game/replay_video.h"
#include "game/replay_viewing.h"
#include "game/startup.h"
#include "game/video_export_command.h"

#include <allegro.h>

#include <getopt.h>

#include <cstdio>
#include <optional>
#include <string>

namespace {

constexpr const char* PROGRAM = "vorantine";

const char* const usage =
    "usage: vorantine [--replay FILE]\n"
    "       vorantine --export-video FILE VIDEO.webm [--scale 1..3]\n"
    "An arcade shoot-em-up fought in two playfields at once.\n"
    "\n"
    "  --replay FILE  play a kept game again, such as last_game.vtr beside\n"
    "                 init.txt: Space pauses, Right held plays it faster,\n"
    "                 . plays one tick while paused, Esc leaves\n"
    "  --export-video FILE VIDEO.webm\n"
    "                 write a kept game as a WebM video with its sound, without\n"
    "                 a window; --scale enlarges its 640x480 picture 2 or 3 times\n"
    "  -h, --help     show this help and leave\n"
    "  -v, --version  show the version and leave\n"
    "\n"
    "The settings, high scores and keys are in init.txt: beside the game when it\n"
    "runs from a build's run directory, else in $XDG_CONFIG_HOME/vorantine/\n"
    "(~/.config/vorantine/). Exit status: 0 when left from the menu, 1 when a\n"
    "data file or the display fails, 2 for a refused argument or replay, 45 when\n"
    "Esc ends a game in progress, 128 and the signal's number when SIGINT,\n"
    "SIGTERM or SIGHUP ends it (130 for Ctrl+C). See vorantine(6).\n";

// Values from 256 up keep the long-only options apart from any letter getopt_long can return.
enum Option { OPTION_REPLAY = 256, OPTION_EXPORT_VIDEO, OPTION_SCALE };

// The all-null entry ends the table, as getopt_long requires.
const option options[] = {
    {"replay", required_argument, nullptr, OPTION_REPLAY},
    {"export-video", required_argument, nullptr, OPTION_EXPORT_VIDEO},
    {"scale", required_argument, nullptr, OPTION_SCALE},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'v'},
    {nullptr, 0, nullptr, 0},
};

struct VideoRequest {
    std::string replay;
    std::string video;
};

// What the command line asks for: a replay to watch or to write as a
// video, or else the game; or an exit status when it has been answered
// already.
struct Request {
    std::optional<std::string> replay;
    std::optional<VideoRequest> video;
    std::optional<int> scale;
    std::optional<int> exit_status;
};

Request answered(int status)
{
    Request request;
    request.exit_status = status;
    return request;
}

Request refused(const std::string& problem)
{
    return answered(refuse_arguments(PROGRAM, problem));
}

Request read_arguments(int argc, char** argv)
{
    Request request;
    // Silences getopt's own messages; an unknown option or a missing argument comes back through
    // the default case and is worded by getopt_refusal.
    opterr = 0;
    const std::string letters = std::string(GETOPT_QUIET_IN_ORDER) + "hv";
    for (int answer; (answer = getopt_long(argc, argv, letters.c_str(), options, nullptr)) != -1;) {
        switch (answer) {
        case OPTION_REPLAY:
            request.replay = optarg;
            break;
        case OPTION_EXPORT_VIDEO:
            // The video's file is the word after the replay, which getopt
            // leaves alone because it stops at the first operand.
            if (optind >= argc)
                return refused("option '--export-video' needs a replay and a video file");
            // The increment uses up the video's word, so neither getopt nor the leftover check
            // below meets it: for --export-video a.vtr out.webm, optarg is a.vtr and argv[optind]
            // is out.webm.
            request.video = VideoRequest{optarg, argv[optind++]};
            break;
        case OPTION_SCALE: {
            int scale = 0;
            // A value that is not a whole number, or lies outside MIN_VIDEO_SCALE to
            // MAX_VIDEO_SCALE, is refused with the range named.
            if (!parse_whole_number(optarg, MIN_VIDEO_SCALE, MAX_VIDEO_SCALE, scale))
                return refused(option_refusal("scale", optarg, whole_number_range(MIN_VIDEO_SCALE, MAX_VIDEO_SCALE)));
            request.scale = scale;
            break;
        }
        case 'h':
            std::fputs(usage, stdout);
            return answered(0);
        case 'v':
            print_version(PROGRAM);
            return answered(0);
        default:
            return refused(getopt_refusal(answer, argv));
        }
    }
    // Any word left after the options is refused; the export's video word was already taken above.
    if (optind < argc)
        return refused(std::string("unexpected argument '") + argv[optind] + "'");
    // These checks see the whole line, so --scale 2 --export-video a.vtr out.webm passes just as
    // the other order does.
    if (request.replay && request.video)
        return refused("--replay and --export-video exclude each other");
    if (request.scale && !request.video)
        return refused("--scale goes with --export-video");
    return request;
}

} // namespace

int main(int argc, char** argv)
{
    const Request request = read_arguments(argc, argv);
    if (request.exit_status)
        return *request.exit_status;
    // The export needs no window naming and no game start-up, so it branches off first.
    if (request.video)
        return export_video_file(request.video->replay.c_str(), request.video->video.c_str(),
                                 request.scale.value_or(MIN_VIDEO_SCALE));
    // Runs before the replay viewer and before the game's own start-up.
    name_window_before_start(window_icon_pixmap, {window_icon_cardinals, window_icon_cardinal_count});
    if (request.replay)
        return leaving_status(watch_replay_file(request.replay->c_str()));
    // Must come before init_game, whose pace_ticks sets a timer that start_library installed.
    start_library();
    init_game();
    press_space_screen();
    title_menu();
}
END_OF_MAIN()
