#pragma once

#include "core/random.h"
#include "projectiles/clouds.h"
#include "projectiles/player_bullets.h"

// The clouds a shot leaves where it bursts on an enemy, for the rows of the
// ship's shots; each draws its lives from the random sequence.

// A burst of colour set VARIANT that lasts SHORTEST_LIFE ticks and up to
// LIFE_SPREAD - 1 more.
template <int VARIANT, int SHORTEST_LIFE, int LIFE_SPREAD>
void burst(int side, const PlayerBullet& b)
{
    const int life = SHORTEST_LIFE + random_below(LIFE_SPREAD);
    create_cloud(side, CL_BURST, VARIANT, b.x, b.y, 0, 0, life);
}

// A burst in the colours of the shot's power.
void burst_heavy(int side, const PlayerBullet& b);
// A flash the size of the ring and wisps on its rim.
void burst_ring(int side, const PlayerBullet& b);
