#pragma once

#include "enemies/enemies.h"

// The four bosses enter from their wave entries of the stage script: each
// spawner makes the body (two for the core boss), fills `boss` and sets it
// active, which freezes the script until the boss dies.
void spawn_carrier_boss();
void spawn_core_boss();
void spawn_orbit_boss();
void spawn_swap_boss();

// A boss body on `side`, at rest, in a slot that is always found: when the
// side is full, the minor enemy worth the fewest points (the first in slot
// order among equals) is removed without a trace to make room. Everything
// that puts a boss body on a side goes through here.
int create_boss_body(int side, EnemyTypeId type, int x, int y, int angle);
