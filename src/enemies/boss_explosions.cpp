/*
 * Builds the disc burst from clouds: a thick ring, four fast and four slow discs on alternating
 * directions, eight more between them, and one still disc at the centre.
 */
#include "enemies/boss_explosions.h"

#include "core/angles.h"
#include "enemies/enemy_guns.h"
#include "projectiles/clouds.h"

namespace {

constexpr int DISC_START = 9000;

void disc_thrown(int side, int x, int y, int variant, int a, int speed, int life)
{
    // Each disc starts DISC_START out along its own direction.
    const Point at = point_along(x, y, a, DISC_START);
    create_cloud(side, CL_DISC, variant, at.x, at.y, angle_x(a, speed), angle_y(a, speed), life);
}

} // namespace

void disc_bloom(int side, int x, int y)
{
    create_cloud(side, CL_BIG_THICK_RING, 2, x, y, 0, 0, 50);
    for (int i = 0; i < 4; i++) {
        disc_thrown(side, x, y, 0, 256 * i + 128, 3000, 36);
        disc_thrown(side, x, y, 2, 256 * i, 1500, 36);
    }
    for (int i = 0; i < 8; i++)
        disc_thrown(side, x, y, 1, 128 * i + 64, 2300, 30);
    create_cloud(side, CL_DISC, 0, x, y, 0, 0, 40);
}
