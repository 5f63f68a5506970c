#pragma once

#include "enemies/enemies.h"

// A flower cruiser that fires arrows back to back in random directions.

void run_scatterer(int side, int slot);
void explode_scatterer(int side, const Enemy& e);
