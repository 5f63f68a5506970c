#pragma once

#include "enemies/enemies.h"

// A flapper with faster wings that fires two arrows either side of the
// ship.

void run_twin_flapper(int side, int slot);
void fire_twin_flapper_arrows(int side, const Enemy& e, int a);
void explode_twin_flapper(int side, const Enemy& e);
