#pragma once

// The clock every screen runs by: the timer adds ticks, the game, the
// pause, the replay viewer and the menus take them. Between two ticks it
// also gives the full-screen and picture keys their turn.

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
