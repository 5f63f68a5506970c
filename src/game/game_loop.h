#pragma once

// The 25 ms timer callback: one more tick to run.
void logic_tick();
// Waits for the next timer tick and forgets every tick that piled up
// meanwhile, so what is paced this way never catches up in a burst.
void wait_for_tick_dropping_backlog();
// Runs one game from its first tick to its end, then keeps a new high score.
void run_game();
// After a game: a score above the difficulty's record replaces it and is
// written to the settings.
void record_high_score();
