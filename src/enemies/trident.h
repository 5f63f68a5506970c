#pragma once

#include "enemies/enemies.h"

// A flower cruiser whose three guns turn as it goes, firing arrows.

void run_trident(int side, int slot);
void explode_trident(int side, const Enemy& e);
