#pragma once

#include "enemies/enemies.h"

// The pod and the big pod: gunships that open their shells partway through
// the hover and fire single embers at the ship.

void start_pod(Enemy& e);
void run_pod(int side, int slot);
void run_big_pod(int side, int slot);
void explode_pod(int side, const Enemy& e);
void explode_big_pod(int side, const Enemy& e);
