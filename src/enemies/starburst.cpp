/*
 * Runs the starburst cruiser. Each tick it turns its flower and its guns, and when the fire timer
 * runs out it fires three dart rings from round a spot 9000 below the body. The rings have 12, 8
 * and 5 darts, at angle steps of 85, 128 and 205 and speeds of 2000, 1300 and 900. Each ring has
 * its own colour. The spin sign is drawn once per burst and alternates from ring to ring.
 */
#include "enemies/starburst.h"

#include "core/angles.h"
#include "core/random.h"
#include "enemies/cruiser_flight.h"
#include "enemies/enemy_explosions.h"
#include "enemies/enemy_guns.h"
#include "enemies/enemy_movement.h"
#include "enemies/flower_cruisers.h"
#include "sound/effects.h"

namespace {

constexpr Reload RELOAD{150, 20};
constexpr DiscBlast BLAST{300, 50, 2, 1, 20, 9000, 1500, 0, 0, 40};

// One ring of darts: `count` of them spread evenly round the gun.
void dart_ring(int side, const Enemy& e, int count, int step, int speed, int colour, int spin)
{
    // The gun angle is read for each dart, so the caller must set it before each ring.
    for (int i = 0; i < count; i++) {
        const int a = flower_gun_angle(e) + step * i;
        const Point at = point_along(e.x, e.y + 9000, a, 7000);
        create_dart(side, at.x, at.y, angle_x(a, speed), angle_y(a, speed), a, colour, spin);
    }
}

} // namespace

// Three rings of darts in one tick, the last two at fresh random angles.
void run_starburst(int side, int slot)
{
    Enemy& e = enemies[side][slot];
    turn_flower(e, FLOWER_STARBURST);
    turn_guns_by_side(side, e);
    e.fire_timer--;
    if (e.fire_timer < 1) {
        const int t = random_sign(1);
        dart_ring(side, e, 12, 85, 2000, 1, t);
        // The gun angle is left at the last random draw after the burst, and the next ticks turn
        // on from there.
        flower_gun_angle(e) = random_below(ANGLE_FULL_TURN);
        dart_ring(side, e, 8, 128, 1300, 2, -t);
        flower_gun_angle(e) = random_below(ANGLE_FULL_TURN);
        dart_ring(side, e, 5, 205, 900, 0, t);
        play_effect_volume(side, SND_TONE, 2800, CRUISER_GUN_VOLUME, e.x);
        e.fire_timer = RELOAD.ticks();
    }
    move_enemy(side, slot);
}

void explode_starburst(int side, const Enemy& e)
{
    disc_blast({side, e.x, e.y}, BLAST);
}
