#pragma once

#include "enemies/enemies.h"

// A small fighter that keeps the drift it was made with, firing orbs at
// the ship.

void start_diver(Enemy& e);
void enter_drifting(Enemy& e, const EnemyEntry& entry);
void run_drifter(int side, int slot);
void fire_diver_orb(int side, const Enemy& e, int a);
