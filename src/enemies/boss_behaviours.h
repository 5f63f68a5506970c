#pragma once

#include "enemies/enemies.h"

// The four bosses, what they launch, and their deaths. Each run_ routine is
// the per-tick routine its row of `enemy_types` names; the deaths are
// started by the bosses' hits when one would take the boss's hit points
// below nothing.

// The carrier drifts about its playfield firing from three turrets and
// sends escort fighters across the other one.
void run_carrier_boss(int side, int slot);
// One escort into the other playfield, unless nine are already there.
void launch_escort();
void carrier_death();

// The core boss has a body in each playfield: the side-0 body moves and
// fights, the side-1 body copies its place.
void run_core_boss(int side, int slot);
// Starts the 70-tick death sequence that ends the stage.
void core_death_start();

// The orbit boss drifts like the carrier; its three satellites fire into
// the other playfield.
void run_orbit_boss(int side, int slot);
void orbit_death();
// Its body's wobble now, swinging between about -127 and 127; its wings
// trail the past ones.
auto& orbit_wobble(EnemyRecord auto& e)
{
    return e.aux1;
}
// The wobble one tick ago.
auto& orbit_wobble_before(EnemyRecord auto& e)
{
    return e.aux2;
}

// The swap boss breathes open and shut in one playfield, then jumps to the
// other; while open it fires and drops mines across the seam.
void run_swap_boss(int side, int slot);
// The turn of its arrow pairs' guns, faster than its body's.
auto& swap_gun_angle(EnemyRecord auto& e)
{
    return e.aux1;
}
// The jump: a new body in the other playfield where the old one stood.
void swap_sides();
// One mine into the other playfield, unless nine are already there.
void release_mine();
// The last boss of the game: its death starts the winning countdown.
void swap_death();
