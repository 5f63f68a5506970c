#pragma once

#include "enemies/enemies.h"

// Two three-way guns at the ends of a turning bar fire whenever the bar
// lines up with the playfield's axes; its four arms slide out as it
// enters. It carries a weapon capsule.

// How far the upper pair of arms has slid out.
auto& crossfire_upper_arms(EnemyRecord auto& e)
{
    return e.aux1;
}

// How far the lower pair of arms has slid out.
auto& crossfire_lower_arms(EnemyRecord auto& e)
{
    return e.aux2;
}

void start_crossfire(Enemy& e);
void run_crossfire(int side, int slot);
void explode_crossfire(int side, const Enemy& e);
