#pragma once

// True when the pixel of display[side] at playfield (x, y) holds a hazard
// colour; points outside the playfield never do.
bool hazard_pixel(int side, int x, int y);
// The side whose playfield shows a hazard colour under the ship, or -1.
int player_hit_test();
