#pragma once

#include "enemies/enemies.h"

// A small fighter beating its wings along its route, firing an arrow a
// while after each waypoint.

void run_flapper(int side, int slot);
void fire_flapper_arrow(int side, const Enemy& e, int a);
void explode_flapper(int side, const Enemy& e);
