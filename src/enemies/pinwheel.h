#pragma once

#include "enemies/enemies.h"

// Sweeps down firing volleys of spinners from a turning six-barrelled gun,
// once it has settled into the playfield.

// The barrels' turn.
auto& pinwheel_gun_angle(EnemyRecord auto& e)
{
    return e.aux1;
}

// Ticks it has spent well inside the playfield, counted down again near
// the bottom: its gun wings spread with them.
auto& pinwheel_settling(EnemyRecord auto& e)
{
    return e.aux2;
}

void start_pinwheel(Enemy& e);
void run_pinwheel(int side, int slot);
void explode_pinwheel(int side, const Enemy& e);
