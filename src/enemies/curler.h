#pragma once

#include "enemies/enemies.h"

// A flower cruiser that fires stars which later burst into arrows.

void run_curler(int side, int slot);
void explode_curler(int side, const Enemy& e);
