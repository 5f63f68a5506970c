#pragma once

// What the desktop asks of the window between ticks: the close button and
// the window losing the keyboard. Both reach the game as flags that its
// loops look at once a tick, never as keys, so the controls never see them
// and a game's replay is the same with them or without.

// Listens to the close button and to focus loss; needs an open display.
void watch_window_events();
// The close button was pressed, or a signal asked the program to end (see
// quit_signals.h): the program is to leave as "EXIT" does.
bool close_requested();
// Whether the window lost the keyboard since the last call.
bool take_focus_loss();

// What the library's callbacks do, for the tests that stand in for them.
void on_close_button();
void on_focus_lost();
// Forgets both, as a fresh program starts.
void clear_window_events();
