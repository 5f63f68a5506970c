#include "frontend/press_space.h"

#include "desktop/quit_signals.h"
#include "desktop/window_events.h"
#include "core/player_state.h"
#include "display/splash_pictures.h"
#include "frontend/controls_line.h"
#include "game/game_loop.h"

#include <allegro.h>

#include <cstdlib>

void press_space_screen()
{
    show_press_notice(controls_line(bindings));
    for (;;) {
        if (key[KEY_ESC] || close_requested())
            exit(leaving_status(EXIT_SUCCESS));
        if (key[KEY_SPACE])
            break;
        wait_for_tick_dropping_backlog();
    }
    release_splash();
}
