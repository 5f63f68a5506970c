/*
 * Shows the splash notice and checks the keys each tick: Esc or the close button ends the program,
 * and Space returns. A key held down and a short tap read through take_key_press both count. After
 * a display switch the notice is drawn again.
 */
#include "frontend/press_space.h"

#include "desktop/desktop_keys.h"
#include "desktop/quit_signals.h"
#include "desktop/window_events.h"
#include "core/player_state.h"
#include "display/splash_pictures.h"
#include "frontend/controls_line.h"
#include "game/display_switch.h"
#include "game/tick_clock.h"

#include <allegro.h>

#include <cstdlib>

// A tap let go within a tick counts, from the keyboard's callback.
void press_space_screen()
{
    show_press_notice(controls_line(bindings));
    forget_key_presses();
    for (;;) {
        if (key[KEY_ESC] || take_key_press(KEY_ESC) || close_requested())
            exit(leaving_status(EXIT_SUCCESS));
        if (key[KEY_SPACE] || take_key_press(KEY_SPACE))
            break;
        wait_for_tick_dropping_backlog();
        if (take_display_switch())
            show_press_notice(controls_line(bindings));
    }
    release_splash();
}
