#pragma once

#include <allegro.h>

// Pausing between two ticks of play. No tick runs and nothing of the game
// is drawn while paused (drawing draws from the game's random sequence), so
// a paused game goes on exactly as it would have without the pause and
// keeps the same replay.

// Whether play is to pause now: the pause key or the pad's pause button
// went down since the last look, or the window lost the keyboard.
bool pause_asked();

enum class PauseTick { HOLD, RESUME, LEAVE };
// One tick of a pause: the pause key pressed again resumes, Esc or the
// close button leave the game.
PauseTick pause_tick();

// The last shown frame with "PAUSED" over both playfields.
void draw_paused_picture(BITMAP* target);

// Pauses until the player resumes or leaves; the music and the effects
// fall silent meanwhile. False when the player left the game.
bool hold_pause();
