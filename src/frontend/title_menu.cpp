#include "frontend/title_menu.h"

#include "desktop/window_events.h"
#include "display/playfield.h"
#include "display/retrace.h"
#include "frontend/key_redefinition.h"
#include "frontend/menu_drawing.h"
#include "frontend/menu_input.h"
#include "frontend/menu_state.h"
#include "game/game_loop.h"
#include "game/settings.h"

#include <cstdlib>

namespace {

// A key still held from the press-space screen is ignored this many frames.
constexpr int ENTRY_DELAY = 30;

// Records and keys were saved when they were made; only what a failed save
// left out is tried again, and when that fails too the program says so with
// its status. The library's exit handler restores the display.
void leave()
{
    save_settings_if_unsaved();
    exit(settings_unsaved() ? EXIT_FAILURE : EXIT_SUCCESS);
}

constexpr MenuActions menu_actions = {play_new_game, redefine_keys, leave};

} // namespace

void title_menu()
{
    menu_selection = MENU_START_GAME;
    key_delay = ENTRY_DELAY;
    stripe_phase = 0;
    note_menu_taps();
    for (;;) {
        advance_stripes();
        draw_title_menu(display_whole);
        read_menu_keys(menu_actions);
        draw_credit_bar(display_whole);
        wait_for_tick_dropping_backlog();
        // A game or the key prompts that the close button ended come back
        // here first.
        if (close_requested())
            leave();
        wait_retrace();
        show_frame_buffer();
    }
}
