/*
 * Runs a flower cruiser that turns its guns each tick and, when its timer runs out, fires three
 * arrows a third of a turn apart, then moves it.
 */
#include "enemies/trident.h"

#include "core/angles.h"
#include "enemies/cruiser_flight.h"
#include "enemies/enemy_explosions.h"
#include "enemies/enemy_guns.h"
#include "enemies/enemy_movement.h"
#include "enemies/flower_cruisers.h"
#include "sound/effects.h"

namespace {

constexpr Reload RELOAD{20, 3};
constexpr DiscBlast BLAST{400, 100, 2, 2, 20, 9000, 1500, 0, 0, NO_CENTRE_DISC};

} // namespace

void run_trident(int side, int slot)
{
    Enemy& e = enemies[side][slot];
    turn_flower(e, FLOWER_TRIDENT);
    turn_guns_by_side(side, e);
    e.fire_timer--;
    if (e.fire_timer < 1) {
        const int g = flower_gun_angle(e);
        // Each arrow starts 7000 along its own angle from the centre offset by 9000 in y, so the
        // three spread round that point.
        for (int a : {g, g + ANGLE_THIRD_TURN, g - ANGLE_THIRD_TURN}) {
            const Point at = point_along(e.x, e.y + 9000, a, 7000);
            create_arrow(side, at.x, at.y, a, 2);
        }
        play_effect_volume(side, SND_TAP, 1700, CRUISER_GUN_VOLUME, e.x);
        e.fire_timer = RELOAD.ticks();
    }
    move_enemy(side, slot);
}

void explode_trident(int side, const Enemy& e)
{
    disc_blast({side, e.x, e.y}, BLAST);
}
