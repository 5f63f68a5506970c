#pragma once

#include "enemies/enemy_record.h"

// How the bosses fly in from above, and how the carrier and the orbit boss
// then drift about the upper middle of their playfield.

// Sinks, braking once below `brake_from_y`; true on the tick the body
// comes to rest (its vertical speed below 500 is then zeroed).
bool sink_to_a_halt(int side, int slot, int brake_from_y);

// The orbit boss and the carrier are never dropped for straying.
void start_kept_boss(Enemy& e);

// A spring towards (160, 100) with a random kick on every 80th value of the
// tick counter: up to `kick_x` sideways and 500 vertically.
void drift_about_upper_middle(int side, int slot, int kick_x);
