#pragma once

class ReplayRecorder;

// The timer callback: one more tick to run.
void logic_tick();
// Sets the timer's rate: `percent` of the game's 40 ticks a second.
void pace_ticks(int percent);
// Waits for the next timer tick and takes it.
void wait_for_next_tick();
// Waits for the next timer tick and forgets every tick that piled up
// meanwhile, so what is paced this way never catches up in a burst.
void wait_for_tick_dropping_backlog();
// Whether a timer tick came that the game has not yet taken: a frame
// composed while one waits is late and not shown.
bool tick_pending();
// Drops every tick that piled up, as a new game and the end of a pause do.
void forget_pending_ticks();
// What starting a game from the menu does: the chosen stage (a practice
// boss's own), no piled-up ticks, then the new game's set-up and, for a
// practice game, its boss.
void set_up_game_from_menu();
// A new game from the menu's choices, played to its end and kept as the
// last game's replay; then a new high score is kept too.
void play_new_game();
// Runs the game just set up from its first tick to its end, recording it.
void run_game(ReplayRecorder& recorder);
// After a game: a score above the difficulty's record replaces it and is
// written to the settings; a practice or assisted game's never does.
void record_high_score();
