#include "game/startup.h"

#include "core/angles.h"
#include "core/fatal_error.h"
#include "core/game_speed.h"
#include "core/game_state.h"
#include "core/player_state.h"
#include "desktop/desktop_keys.h"
#include "desktop/display_loss.h"
#include "desktop/display_reason.h"
#include "desktop/gamepad.h"
#include "desktop/quit_signals.h"
#include "desktop/window_events.h"
#include "desktop/window_identity.h"
#include "display/window_mode.h"
#include "display/playfield.h"
#include "game/game_folders.h"
#include "game/prepare_graphics.h"
#include "game/settings.h"
#include "game/tick_clock.h"
#include "sound/sound_init.h"

#include <allegro.h>

#include <sys/prctl.h>

#include <cstdlib>

namespace {

constexpr int COLOUR_DEPTH = 8;
// Half the period at which the library handles window events.
constexpr unsigned long BACKGROUND_TIMER_SLACK_NS = 5'000'000;

} // namespace

void start_library()
{
    // The library's background thread, made here, wakes every millisecond
    // to look for window events, which it handles a hundred times a second:
    // a slack lets the kernel gather those wakes, so an idle game costs
    // next to nothing. Only that thread keeps it: the timer's thread, made
    // later, paces the ticks.
    note_ignored_quit_signals();
    const int timer_slack = prctl(PR_GET_TIMERSLACK);
    prctl(PR_SET_TIMERSLACK, BACKGROUND_TIMER_SLACK_NS);
    const bool started = allegro_init() == 0;
    prctl(PR_SET_TIMERSLACK, timer_slack);
    if (!started)
        fatal_error("vorantine: cannot open a window: %s",
                    no_display_reason(std::getenv("DISPLAY")).c_str());
    title_window();
    use_game_folders();
    install_keyboard();
    watch_desktop_keys();
    install_timer();
    // Ctrl+Alt+End must not end the game, and the keyboard lights are ours.
    three_finger_flag = 0;
    key_led_flag = 0;
}

void init_game()
{
    LOCK_FUNCTION(logic_tick);
    pace_ticks(FULL_SPEED);
    set_color_depth(COLOUR_DEPTH);

    const int windowed = read_game_settings();
    if (!open_game_display(windowed != 0, read_window_scale()))
        fatal_error("Unable to set 640x480 display mode\n%s\n", allegro_error);
    mark_window();
    watch_window_events();
    watch_display_loss();
    start_gamepad();

    init_trig_tables();
    prepare_graphics();
    init_sound();
    read_key_bindings();
    read_pad_buttons();

    player.alive = 1;
    game.start_stage = 1;
    game.difficulty = 1;
    game.new_high_score = NO_NEW_HIGH_SCORE;
    // Last, over every handler the library's start put in.
    take_quit_signals();
}
