#pragma once

// Resets for a new game and starts the stage in `stage`.
void new_game();
// What every stage start resets: tables, script, intro message, beam
// sounds, music, palette.
void stage_start();
// The ship between stages keeps its weapons, lives, side and score.
void reset_ship_for_stage();
// A fresh ship, unarmed, flying in from below the playfield under protection.
void place_ship_after_loss();
