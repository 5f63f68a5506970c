#include "game/game_loop.h"

#include "core/game_state.h"
#include "game/last_game.h"
#include "game/new_game.h"
#include "game/play_step.h"
#include "game/replay_recorder.h"
#include "game/replay_start.h"
#include "game/settings.h"
#include "player/control_source.h"
#include "game/beam_loops.h"

#include <allegro.h>

#include <atomic>
#include <cstdint>

namespace {

// Timer ticks not yet run: the timer's thread adds them, the game takes
// them. Pacing only: no tick of the game's course depends on it but
// whether a frame is shown, which a replay keeps.
std::atomic<uint8_t> pending_ticks{0};

} // namespace

void logic_tick()
{
    pending_ticks++;
}
END_OF_FUNCTION(logic_tick)

namespace {

// Spins until the timer has delivered a tick; yields the core meanwhile.
void wait_for_pending_tick()
{
    while (pending_ticks == 0)
        rest(0);
}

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

void wait_for_next_tick()
{
    wait_for_pending_tick();
    pending_ticks--;
}

void wait_for_tick_dropping_backlog()
{
    wait_for_pending_tick();
    pending_ticks = 0;
}

void set_up_game_from_menu()
{
    game.stage = game.start_stage;
    pending_ticks = 0;
    new_game();
}

void play_new_game()
{
    ReplayRecorder recorder(replay_start_now());
    set_up_game_from_menu();
    recorder.set_up_done();
    run_game(recorder);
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
            shown = pending_ticks == 0;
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
        if (key[KEY_ESC]) {
            left = true;
            running = false;
        }
    }
    control_source = keyboard_control_keys;
    game_in_progress = nullptr;
    // The replay's last checksum is of the state the last tick left.
    keep_last_game(recorder.replay(ended));
    // Leaving forfeits the score.
    if (left)
        game.score = 0;
    // The menu is no place for a beam that was still humming.
    stop_beam_loops();
}

void record_high_score()
{
    if (game.score > game.high_scores[game.difficulty]) {
        game.high_scores[game.difficulty] = game.score;
        save_high_score(game.difficulty);
        game.new_high_score = game.difficulty;
    }
}
