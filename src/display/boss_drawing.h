#pragma once

#include "display/enemy_canvas.h"
#include "enemies/enemies.h"

// The four bosses, composed like the other enemies but following the boss
// record too: turret aims and glows, unfolding, wobble history, satellites
// and the swap boss's breathing disc pattern.

void draw_carrier_boss(const Canvas& c, const Enemy& e, int side);
// Each of the two bodies is drawn in its own playfield.
void draw_core_boss(const Canvas& c, const Enemy& e, int side);
// Small satellites round the boss on its own side, large ones with moons
// at the same place in the other playfield.
void draw_orbit_boss(const Canvas& c, const Enemy& e, int side);
void draw_swap_boss(const Canvas& c, const Enemy& e, int side);
