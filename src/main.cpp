#include "desktop/window_icon.h"
#include "desktop/window_identity.h"
#include "frontend/press_space.h"
#include "frontend/title_menu.h"
#include "game/replay_viewing.h"
#include "game/startup.h"

#include <allegro.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr int EXIT_USAGE = 2;

const char* const usage =
    "usage: vorantine              plays the game\n"
    "       vorantine --replay FILE  plays a kept game again, such as last_game.vtr\n"
    "                                beside init.txt; Esc leaves\n";

} // namespace

int main(int argc, char** argv)
{
    name_window_before_start(window_icon_pixmap);
    if (argc == 3 && std::strcmp(argv[1], "--replay") == 0)
        return watch_replay_file(argv[2]);
    if (argc != 1) {
        std::fputs(usage, stderr);
        return EXIT_USAGE;
    }
    start_library();
    init_game();
    press_space_screen();
    title_menu();
}
END_OF_MAIN()
