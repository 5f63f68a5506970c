/*
 * Drives the flapper each tick through the shared route follower, which fires the armed shot and
 * beats its wings with the flapper settings. It also supplies the flapper's one-arrow shot with a
 * tap sound, and its blast of rings and discs.
 */
#include "enemies/flapper.h"

#include "enemies/enemy_explosions.h"
#include "enemies/enemy_guns.h"
#include "enemies/flapper_wings.h"
#include "enemies/route_followers.h"
#include "projectiles/enemy_bullets.h"
#include "sound/effects.h"

void run_flapper(int side, int slot)
{
    follow_route(side, slot, fire_armed_shot, &flapper_wings);
}

void fire_flapper_arrow(int side, const Enemy& e, int a)
{
    create_arrow(side, e.x, e.y, a, 0);
    play_effect_volume(side, SND_TAP, 2200, FIGHTER_TAP_VOLUME, e.x);
}

void explode_flapper(int side, const Enemy& e)
{
    const Blast b{side, e.x, e.y};
    b.effect(SND_BLIP, 800, 200);
    b.cloud(CL_THICK_RING, 0, 20);
    b.cloud(CL_DISC, 0, 20);
    disc_triple(b, 0, 15);
}
