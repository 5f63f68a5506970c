#pragma once

#include "enemies/enemies.h"

// A gunship that fires nine orbs scattered round the ship's direction.

void start_scatter_gunship(Enemy& e);
void run_scatter_gunship(int side, int slot);
void explode_scatter_gunship(int side, const Enemy& e);
