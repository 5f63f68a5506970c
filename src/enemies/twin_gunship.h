#pragma once

#include "enemies/enemies.h"

// A gunship that turns to face the ship as it hovers; a burst is a
// fireball along its heading, then three twin volleys at where the ship
// was when the burst began, which it keeps as its route's first waypoint.

void start_twin_gunship(Enemy& e);
void run_twin_gunship(int side, int slot);
void explode_twin_gunship(int side, const Enemy& e);
