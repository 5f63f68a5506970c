#pragma once

#include "enemies/enemies.h"

// The sound and the clouds of an ordinary enemy's explosion, at its
// position in its playfield.
void explode_enemy(int side, const Enemy& e);
