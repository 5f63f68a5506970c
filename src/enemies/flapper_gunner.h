#pragma once

#include "enemies/enemies.h"

// A large flapper that fires three arrows at the ship whenever its
// countdown runs out, its picture trailing its last beats.

void start_flapper_gunner(Enemy& e);
void run_flapper_gunner(int side, int slot);
void explode_flapper_gunner(int side, const Enemy& e);
