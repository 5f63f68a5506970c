#pragma once

#include "enemies/enemies.h"

// The carrier's escort fighters cross the other playfield from its nearer
// edge and climb away, pushed outwards from its middle, firing single orbs
// at the ship.

constexpr int ESCORT_COLOUR_SETS = 3;

// Its colour set, 0 to ESCORT_COLOUR_SETS - 1, which its picture does not
// read.
auto& escort_colours(EnemyRecord auto& e)
{
    return e.aux2;
}

// Ticks from an escort's start to its first shot, fewer on harder games.
int escort_first_shot_delay();
// As the carrier launches them: from the nearer edge.
void enter_escort(Enemy& e, const EnemyEntry& entry);
void run_escort(int side, int slot);
void fire_escort_orb(int side, const Enemy& e, int a);
void explode_escort(int side, const Enemy& e);
