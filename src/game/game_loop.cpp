#include "game/game_loop.h"

#include "core/game_speed.h"
#include "core/game_state.h"
#include "game/pause.h"
#include "desktop/desktop_keys.h"
#include "desktop/window_events.h"
#include "game/new_game.h"
#include "game/play_step.h"
#include "game/practice.h"
#include "game/replay_recorder.h"
#include "game/replay_start.h"
#include "game/score_sending.h"
#include "game/settings.h"
#include "game/tick_clock.h"
#include "player/control_source.h"
#include "game/beam_loops.h"
#include "display/playfield.h"
#include "replay/last_game.h"

#include <allegro.h>

#include <string>

namespace {

// The game being played, kept as it goes.
ReplayRecorder* game_in_progress;

// The controls end the program when they see Esc: the game so far is kept
// first.
ControlKeys keyboard_keeping_game_on_escape()
{
    const ControlKeys keys = keyboard_control_keys();
    if (keys.escape)
        keep_last_game(game_in_progress->replay_to_last_checksum());
    return keys;
}

} // namespace

void set_up_game_from_menu()
{
    game.stage = practising() ? practice_boss().stage : game.start_stage;
    forget_pending_ticks();
    // A pause key pressed on the menu is no pause of the game.
    forget_key_presses();
    new_game();
    if (practising())
        set_up_practice();
}

void play_new_game()
{
    ReplayRecorder recorder(replay_start_now());
    // Only play is slowed: the menu around it keeps its own pace.
    const std::string assist = assist_label(game_speed);
    set_frame_caption(assist.empty() ? nullptr : assist.c_str());
    pace_ticks(game_speed);
    set_up_game_from_menu();
    recorder.set_up_done();
    run_game(recorder);
    pace_ticks(FULL_SPEED);
    set_frame_caption(nullptr);
    record_high_score();
}

void run_game(ReplayRecorder& recorder)
{
    game_in_progress = &recorder;
    control_source = keyboard_keeping_game_on_escape;
    bool running = true;
    bool ended = false;
    bool left = false;
    while (running) {
        // A tick whose logic ends before the next timer tick is shown.
        bool shown = false;
        const TickResult tick = play_step([&] {
            shown = !tick_pending();
            return shown;
        });
        recorder.tick_done(shown);
        ended = !tick.keep_running;
        running = !ended;
        if (tick.stage_transition) {
            wait_for_tick_dropping_backlog();
            continue;
        }
        wait_for_next_tick();
        // Between two ticks, where a replay cannot tell the pause was.
        if (key[KEY_ESC] || close_requested() || (pause_asked() && !hold_pause())) {
            left = true;
            running = false;
        }
    }
    control_source = keyboard_control_keys;
    game_in_progress = nullptr;
    // The replay's last checksum is of the state the last tick left.
    const Replay replay = recorder.replay(ended);
    keep_last_game(replay);
    send_score(replay);
    // Leaving forfeits the score.
    if (left)
        game.score = 0;
    // The menu is no place for a beam that was still humming.
    stop_beam_loops();
}

void record_high_score()
{
    // A fight begun at the boss, armed, is no match for a whole game, nor
    // one played at a gentler pace.
    if (practising() || game_speed != FULL_SPEED)
        return;
    if (game.score > game.high_scores[game.difficulty]) {
        game.high_scores[game.difficulty] = game.score;
        save_high_score(game.difficulty);
        game.new_high_score = game.difficulty;
    }
}
