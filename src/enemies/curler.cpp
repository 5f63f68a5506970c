/*
 * Runs the curler flower cruiser, which turns its flower frames, fires one star each reload and
 * makes its own death blast.
 */
#include "enemies/curler.h"

#include "core/angles.h"
#include "core/random.h"
#include "enemies/cruiser_flight.h"
#include "enemies/enemy_explosions.h"
#include "enemies/enemy_guns.h"
#include "enemies/enemy_movement.h"
#include "enemies/flower_cruisers.h"
#include "sound/effects.h"

namespace {

constexpr Reload RELOAD{30, 5};

} // namespace

// A star in a random direction.
void run_curler(int side, int slot)
{
    Enemy& e = enemies[side][slot];
    turn_flower(e, FLOWER_CURLER);
    e.fire_timer--;
    if (e.fire_timer < 1) {
        const int h = random_below(ANGLE_FULL_TURN);
        const int t = random_sign(1);
        // The star starts 10000 out along h from a point 16000 below the centre, moving at 1500
        // along h with the random sign t.
        const Point at = point_along(e.x, e.y + 16000, h, 10000);
        create_star(side, at.x, at.y, angle_x(h, 1500), angle_y(h, 1500), h, 0, t);
        e.fire_timer = RELOAD.ticks();
        play_effect_volume(side, SND_TONE, 1900, CRUISER_GUN_VOLUME, e.x);
    }
    move_enemy(side, slot);
}

void explode_curler(int side, const Enemy& e)
{
    // The death blast is a blip and two clouds, with no big bang.
    const Blast b{side, e.x, e.y};
    b.effect(SND_BLIP2, 200, 50);
    b.cloud(CL_BIG_THICK_RING, 0, 50);
    b.cloud(CL_DISC, 0, 50);
}
