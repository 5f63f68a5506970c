/*
 * Runs the quad gun cruiser. Each tick it turns its flower and counts down the fire timer. When
 * the timer reaches zero it fires four arrows from points a quarter turn apart, on a circle of
 * radius 30000 round a spot 9000 below the body, and then reloads. It explodes in a disc blast.
 */
#include "enemies/quad_gun.h"

#include "core/angles.h"
#include "enemies/cruiser_flight.h"
#include "enemies/enemy_explosions.h"
#include "enemies/enemy_guns.h"
#include "enemies/enemy_movement.h"
#include "enemies/flower_cruisers.h"
#include "sound/effects.h"

namespace {

constexpr Reload RELOAD{100, 15};
// Its discs fall inwards.
constexpr DiscBlast BLAST{600, 50, 0, 2, 35, 30000, 2000, ANGLE_HALF_TURN, 1, 40};

} // namespace

void run_quad_gun(int side, int slot)
{
    Enemy& e = enemies[side][slot];
    turn_flower(e, FLOWER_QUAD_GUN);
    e.fire_timer--;
    if (e.fire_timer < 1) {
        const int m = angle_to_player(side, slot);
        for (int i = 0; i < 4; i++) {
            const Point at = point_along(e.x, e.y + 9000, flower_gun_angle(e) + ANGLE_QUARTER_TURN * i, 30000);
            // Every arrow takes the single bearing m from the body to the player, so the four fly
            // parallel and do not converge.
            create_arrow(side, at.x, at.y, m, 1);
        }
        e.fire_timer = RELOAD.ticks();
        play_effect_volume(side, SND_TONE, 1500, CRUISER_GUN_VOLUME, e.x);
    }
    move_enemy(side, slot);
}

void explode_quad_gun(int side, const Enemy& e)
{
    disc_blast({side, e.x, e.y}, BLAST);
}
