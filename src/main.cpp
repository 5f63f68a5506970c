#include "desktop/window_icon.h"
#include "desktop/window_identity.h"
#include "frontend/press_space.h"
#include "frontend/title_menu.h"
#include "game/command_line.h"
#include "game/replay_viewing.h"
#include "game/startup.h"

#include <allegro.h>

#include <getopt.h>

#include <cstdio>
#include <optional>
#include <string>

namespace {

constexpr const char* PROGRAM = "vorantine";

const char* const usage =
    "usage: vorantine [--replay FILE]\n"
    "An arcade shoot-em-up fought in two playfields at once.\n"
    "\n"
    "  --replay FILE  play a kept game again, such as last_game.vtr beside\n"
    "                 init.txt: Space pauses, Right held plays it faster,\n"
    "                 . plays one tick while paused, Esc leaves\n"
    "  -h, --help     show this help and leave\n"
    "  -v, --version  show the version and leave\n"
    "\n"
    "The settings, high scores and keys are in init.txt: beside the game when it\n"
    "runs from a build's run directory, else in $XDG_CONFIG_HOME/vorantine/\n"
    "(~/.config/vorantine/). Exit status: 0 when left from the menu, 1 when a\n"
    "data file or the display fails, 2 for a refused argument or replay, 45 when\n"
    "Esc ends a game in progress. See vorantine(6).\n";

enum Option { OPTION_REPLAY = 256 };

const option options[] = {
    {"replay", required_argument, nullptr, OPTION_REPLAY},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'v'},
    {nullptr, 0, nullptr, 0},
};

// What the command line asks for: a replay to watch or else the game, or
// an exit status when it has been answered already.
struct Request {
    std::optional<std::string> replay;
    std::optional<int> exit_status;
};

Request read_arguments(int argc, char** argv)
{
    Request request;
    opterr = 0;
    const std::string letters = std::string(GETOPT_QUIET_IN_ORDER) + "hv";
    for (int answer; (answer = getopt_long(argc, argv, letters.c_str(), options, nullptr)) != -1;) {
        switch (answer) {
        case OPTION_REPLAY:
            request.replay = optarg;
            break;
        case 'h':
            std::fputs(usage, stdout);
            return {std::nullopt, 0};
        case 'v':
            print_version(PROGRAM);
            return {std::nullopt, 0};
        default:
            return {std::nullopt, refuse_arguments(PROGRAM, getopt_refusal(answer, argv))};
        }
    }
    if (optind < argc)
        return {std::nullopt, refuse_arguments(PROGRAM, std::string("unexpected argument '") + argv[optind] + "'")};
    return request;
}

} // namespace

int main(int argc, char** argv)
{
    const Request request = read_arguments(argc, argv);
    if (request.exit_status)
        return *request.exit_status;
    name_window_before_start(window_icon_pixmap, {window_icon_cardinals, window_icon_cardinal_count});
    if (request.replay)
        return watch_replay_file(request.replay->c_str());
    start_library();
    init_game();
    press_space_screen();
    title_menu();
}
END_OF_MAIN()
