/*
 * Runs the scatterer cruiser. Each tick it turns its flower and counts the fire timer down. When
 * the timer runs out it fires two arrows on opposite bearings from points 10000 out round a spot
 * 16000 below the body, in one random colour of three, then reloads. It explodes in a disc blast.
 */
#include "enemies/scatterer.h"

#include "core/angles.h"
#include "core/random.h"
#include "enemies/enemy_explosions.h"
#include "enemies/enemy_guns.h"
#include "enemies/enemy_movement.h"
#include "enemies/flower_cruisers.h"
#include "sound/effects.h"

namespace {

constexpr Reload RELOAD{30, 4};
constexpr DiscBlast BLAST{500, 50, 2, 1, 25, 30000, 4000, 0, 0, 40};

} // namespace

// Two arrows back to back in a random direction and colour.
void run_scatterer(int side, int slot)
{
    Enemy& e = enemies[side][slot];
    turn_flower(e, FLOWER_SCATTERER);
    e.fire_timer--;
    if (e.fire_timer < 1) {
        const int m = random_below(ANGLE_FULL_TURN);
        const int colour = random_below(3);
        // Each arrow heads along the same angle it was placed on, so the two fly apart.
        for (int a : {m, m + ANGLE_HALF_TURN}) {
            const Point at = point_along(e.x, e.y + 16000, a, 10000);
            create_arrow(side, at.x, at.y, a, colour);
        }
        play_effect_volume(side, SND_TAP, 1300, 100, e.x);
        e.fire_timer = RELOAD.ticks();
    }
    move_enemy(side, slot);
}

void explode_scatterer(int side, const Enemy& e)
{
    disc_blast({side, e.x, e.y}, BLAST);
}
