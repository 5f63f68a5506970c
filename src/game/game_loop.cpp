#include "game/game_loop.h"

#include "core/game_state.h"
#include "game/play_step.h"
#include "game/settings.h"
#include "sound/beam_loops.h"

#include <allegro.h>

void logic_tick()
{
    game.pending_ticks++;
}
END_OF_FUNCTION(logic_tick)

namespace {

// Spins until the timer has delivered a tick; yields the core meanwhile.
void wait_for_pending_tick()
{
    while (game.pending_ticks == 0)
        rest(0);
}

} // namespace

void wait_for_tick_dropping_backlog()
{
    wait_for_pending_tick();
    game.pending_ticks = 0;
}

void run_game()
{
    bool running = true;
    while (running) {
        // A tick whose logic ends before the next timer tick is shown.
        const TickResult tick = play_step([] { return game.pending_ticks == 0; });
        running = tick.keep_running;
        if (tick.stage_transition) {
            wait_for_tick_dropping_backlog();
            continue;
        }
        wait_for_pending_tick();
        game.pending_ticks--;
        if (key[KEY_ESC]) {
            game.score = 0;
            running = false;
        }
    }
    // The menu is no place for a beam that was still humming.
    stop_beam_loops();
    record_high_score();
}

void record_high_score()
{
    if (game.score > game.high_scores[game.difficulty]) {
        game.high_scores[game.difficulty] = game.score;
        save_high_score(game.difficulty);
        game.new_high_score = game.difficulty;
    }
}
