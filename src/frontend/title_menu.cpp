#include "frontend/title_menu.h"

#include "desktop/quit_signals.h"
#include "desktop/window_events.h"
#include "display/playfield.h"
#include "display/retrace.h"
#include "frontend/key_redefinition.h"
#include "frontend/menu_drawing.h"
#include "frontend/menu_input.h"
#include "frontend/menu_state.h"
#include "frontend/online_screen.h"
#include "frontend/options_screen.h"
#include "game/game_loop.h"
#include "game/score_sending.h"
#include "game/settings.h"
#include "game/tick_clock.h"

#include <cstdlib>
#include <optional>

namespace {

// A key still held from the press-space screen is ignored this many frames.
constexpr int ENTRY_DELAY = 30;

// Records and keys were saved when they were made; only what a failed save
// left out is tried again, and when that fails too the program says so with
// its status, as a signal that asked the program to end does. The
// library's exit handler restores the display.
void leave()
{
    save_settings_if_unsaved();
    exit(leaving_status(settings_unsaved() ? EXIT_FAILURE : EXIT_SUCCESS));
}

// The score server's answer is news for ten seconds of menu frames.
constexpr int SCORE_NOTICE_FRAMES = 400;

// The answer to an earlier game has no place over the next one's.
void start_game()
{
    score_notice_frames = 0;
    play_new_game();
}

void offer_online_scores()
{
    online_scores_offered = !read_score_server().empty();
}

// A score server named or cleared among the options brings the item or
// takes it away at once.
void options()
{
    options_screen();
    offer_online_scores();
}

constexpr MenuActions menu_actions = {start_game, redefine_keys, online_scores_screen, options, leave};

// Between frames, never waiting: the answer comes from the sending thread.
void follow_score_notice()
{
    if (const std::optional<ScoreNotice> notice = take_score_notice()) {
        score_notice = *notice;
        score_notice_frames = SCORE_NOTICE_FRAMES;
    } else if (score_notice_frames > 0)
        score_notice_frames--;
}

} // namespace

void title_menu()
{
    offer_online_scores();
    menu_selection = MENU_START_GAME;
    key_delay = ENTRY_DELAY;
    stripe_phase = 0;
    note_menu_taps();
    for (;;) {
        advance_stripes();
        follow_score_notice();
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
