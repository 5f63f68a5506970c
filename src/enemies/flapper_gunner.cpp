#include "enemies/flapper_gunner.h"

#include "enemies/enemy_explosions.h"
#include "enemies/enemy_guns.h"
#include "enemies/enemy_movement.h"
#include "enemies/flapper_wings.h"
#include "enemies/route_followers.h"
#include "projectiles/enemy_bullets.h"
#include "sound/effects.h"

namespace {

constexpr int FIRST_SHOT = 60;
constexpr int SPREAD = 32;
constexpr int TAP_FREQ = 1400;
constexpr int TAP_VOLUME = 120;
constexpr Reload RELOAD{50, 7};

// Its three arrows, heard even from below the playfield.
void fire_arrows(int side, int slot)
{
    Enemy& e = enemies[side][slot];
    const int a = angle_to_player(side, slot);
    if (e.y < FIGHTER_FIRING_FLOOR)
        for (int angle : {a, a - SPREAD, a + SPREAD})
            create_arrow(side, e.x, e.y, angle, 1);
    play_effect_volume(side, SND_TAP, TAP_FREQ, TAP_VOLUME, e.x);
    e.fire_timer = RELOAD.ticks();
}

} // namespace

void start_flapper_gunner(Enemy& e)
{
    start_wings(e);
    e.trail2 = 0;
    e.fire_timer = FIRST_SHOT;
}

// It beats its wings as the flapper does and keeps the last two beats for
// the trail its picture shows.
void run_flapper_gunner(int side, int slot)
{
    Enemy& e = enemies[side][slot];
    e.trail2 = e.trail1;
    e.trail1 = wing_before(e);
    follow_route(side, slot, fire_arrows, &flapper_wings);
}

void explode_flapper_gunner(int side, const Enemy& e)
{
    const Blast b{side, e.x, e.y};
    play_effect(side, SND_BLIP2, 600, e.x);
    b.cloud(CL_BIG_THICK_RING, 2, 50);
    b.cloud(CL_DISC, 2, 50);
}
