#include "display/boss_drawing.h"

#include "core/angles.h"
#include "core/random.h"
#include "enemies/boss_state.h"

namespace {

constexpr int TURRET_COLOUR = 11;
constexpr int BARREL_COLOUR = 10;
constexpr int TURRET_RADIUS = 4;
constexpr int BARREL_RADIUS = 2;
constexpr int SIDE_TURRET_X = 39;
constexpr int SIDE_TURRET_Y = 20;
constexpr int CENTRE_TURRET_Y = 28;
constexpr int ENGINE_X = 38;
constexpr int ENGINE_Y = 47;

void turret(const Canvas& c, int tx, int ty, int reach, int aim)
{
    c.disc(tx, ty, TURRET_RADIUS, TURRET_COLOUR);
    c.disc(tx + angle_x(aim, reach), ty + angle_y(aim, reach), BARREL_RADIUS, BARREL_COLOUR);
}

} // namespace

// The hull hangs below the centre, its two engines flickering under it; the
// side turrets aim at the ship and the centre one turns its three barrels.
void draw_carrier_boss(const Canvas& c, const Enemy&, int)
{
    const int k = random_below(4) + 6;
    c.large(L_CARRIER_BOSS, -74, -11);
    for (int engine : {-1, 1}) {
        const int v = random_below(4);
        const int u = random_below(3);
        c.glow(0, k, c.x + engine * (u + ENGINE_X), c.y + v + ENGINE_Y);
    }
    turret(c, c.x - SIDE_TURRET_X, c.y + SIDE_TURRET_Y, 3, boss.aim_left);
    turret(c, c.x + SIDE_TURRET_X, c.y + SIDE_TURRET_Y, 3, boss.aim_right);
    c.disc(c.x, c.y + CENTRE_TURRET_Y, TURRET_RADIUS, TURRET_COLOUR);
    for (int t : {boss.spin_angle, boss.spin_angle + ANGLE_THIRD_TURN, boss.spin_angle - ANGLE_THIRD_TURN})
        c.disc(c.x + angle_x(t, 5), c.y + CENTRE_TURRET_Y + angle_y(t, 5), BARREL_RADIUS, BARREL_COLOUR);
}
