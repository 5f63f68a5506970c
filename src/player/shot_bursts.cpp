/*
 * Leaves the clouds that a heavy shot and a ring shot make where they burst. A heavy shot leaves
 * one burst coloured by its power. A ring leaves a flash the size of its half width and four wisps
 * at random points on its rim.
 */
#include "player/shot_bursts.h"

#include "core/angles.h"
#include "core/weapon_kind.h"

namespace {

constexpr int RING_DRIFTS = 4;
constexpr int RING_FLASH_LIFE = 16;

} // namespace

// Powers 0-1, 2-3 and 4-5 each have their colours; any other power leaves
// nothing.
void burst_heavy(int side, const PlayerBullet& b)
{
    const int power = shot_power(b);
    if (power < 0 || power > MAX_WEAPON_POWER)
        return;
    // Lives run from 15 to 24 ticks.
    const int life = 15 + random_below(10);
    // power / 2 maps powers 0-1, 2-3 and 4-5 to colour sets 0, 1 and 2, so power 5 gives set 2.
    create_cloud(side, CL_BURST, power / 2, b.x, b.y, 0, 0, life);
}

void burst_ring(int side, const PlayerBullet& b)
{
    create_cloud(side, CL_RING_FLASH, b.half_width, b.x, b.y, 0, 0, RING_FLASH_LIFE);
    for (int i = 0; i < RING_DRIFTS; i++) {
        const int a = random_below(ANGLE_FULL_TURN);
        const int life = 15 + random_below(20);
        create_cloud(side, CL_DRIFT, 1, b.x + angle_x(a, b.half_width), b.y + angle_y(a, b.half_width), 0, 0,
                     life);
    }
}
