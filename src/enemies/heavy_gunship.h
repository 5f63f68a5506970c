#pragma once

#include "enemies/enemies.h"

// A gunship whose four plates open out as it hovers, firing three rings of
// orbs in turn: five huge, eight large, twelve small.

// Which ring it fires next: 0 the huge orbs, 1 the large, 2 the small.
auto& heavy_gunship_next_ring(EnemyRecord auto& e)
{
    return e.aux2;
}

void start_heavy_gunship(Enemy& e);
void run_heavy_gunship(int side, int slot);
void explode_heavy_gunship(int side, const Enemy& e);
