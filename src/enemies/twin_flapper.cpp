/*
 * Runs a flapper along its route with faster wings and armed shots, gives it a pair of arrows
 * splayed either side of an angle, and blows it up in rings and discs.
 */
#include "enemies/twin_flapper.h"

#include "core/angles.h"
#include "core/random.h"
#include "enemies/enemy_explosions.h"
#include "enemies/enemy_guns.h"
#include "enemies/flapper_wings.h"
#include "enemies/route_followers.h"
#include "projectiles/enemy_bullets.h"
#include "sound/effects.h"

namespace {

constexpr WingBeat wings{35, -60, 150};
constexpr int ARROW_SPREAD = 32;

} // namespace

void run_twin_flapper(int side, int slot)
{
    follow_route(side, slot, fire_armed_shot, &wings);
}

void fire_twin_flapper_arrows(int side, const Enemy& e, int a)
{
    create_arrow(side, e.x, e.y, a - ARROW_SPREAD, 2);
    create_arrow(side, e.x, e.y, a + ARROW_SPREAD, 2);
    play_effect_volume(side, SND_TAP, 1900, FIGHTER_TAP_VOLUME, e.x);
}

void explode_twin_flapper(int side, const Enemy& e)
{
    const Blast b{side, e.x, e.y};
    b.effect(SND_BLIP, 600, 130);
    b.cloud(CL_THICK_RING, 2, 20);
    b.cloud(CL_DISC, 2, 20);
    // Four discs go out a quarter turn apart from a random starting angle, so each blast is turned
    // differently.
    const int a = random_below(ANGLE_FULL_TURN);
    for (int angle : {a, a + ANGLE_QUARTER_TURN, a + ANGLE_HALF_TURN, a - ANGLE_QUARTER_TURN})
        b.cloud_along(CL_DISC, 2, angle, 14000, 3000, 15);
}
