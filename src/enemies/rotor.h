#pragma once

#include "enemies/enemies.h"

// A spinning cruiser that fires a fast stream of balls in random
// directions. It carries a weapon capsule.

void start_rotor(Enemy& e);
void run_rotor(int side, int slot);
void explode_rotor(int side, const Enemy& e);
