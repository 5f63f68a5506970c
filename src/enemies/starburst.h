#pragma once

#include "enemies/enemies.h"

// A flower cruiser that fires three rings of darts at once.

void run_starburst(int side, int slot);
void explode_starburst(int side, const Enemy& e);
