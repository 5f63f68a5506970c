#pragma once

#include "enemies/enemies.h"

// A flower cruiser whose four guns round the body all aim at the ship.

void run_quad_gun(int side, int slot);
void explode_quad_gun(int side, const Enemy& e);
