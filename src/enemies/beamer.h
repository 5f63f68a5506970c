#pragma once

#include "enemies/enemies.h"

// Drops in, opens, aims, fires its beam and sinks away.

// How far its four arms have opened.
auto& beamer_opening(EnemyRecord auto& e)
{
    return e.aux1;
}

// Its lens's glow, brightening as it aims and fading as it leaves.
auto& beamer_glow(EnemyRecord auto& e)
{
    return e.aux2;
}

void start_beamer(Enemy& e);
void enter_beamer(Enemy& e, const EnemyEntry& entry);
void run_beamer(int side, int slot);
void explode_beamer(int side, const Enemy& e);
