/*
 * Runs the rotor. start_rotor closes it up and draws a spin of up to 24 either way. Each tick the
 * body turns by that spin, and when the short fire timer runs out the rotor launches one ball from
 * 10000 out along a freshly drawn random angle. It explodes in a disc blast.
 */
#include "enemies/rotor.h"

#include "core/angles.h"
#include "core/random.h"
#include "enemies/cruiser_flight.h"
#include "enemies/enemy_explosions.h"
#include "enemies/enemy_guns.h"
#include "enemies/enemy_movement.h"

namespace {

constexpr Reload RELOAD{12, 3};
constexpr DiscBlast BLAST{500, 50, 0, 0, 30, 45000, 0, 0, 0, 50};

} // namespace

void start_rotor(Enemy& e)
{
    constexpr int MOST_SPIN = 24;
    start_turning(e, MOST_SPIN);
}

// The first ball on its first tick.
void run_rotor(int side, int slot)
{
    Enemy& e = enemies[side][slot];
    e.angle = wrapped(e.angle + e.spin);
    e.fire_timer--;
    if (e.fire_timer < 1) {
        const int l = random_below(ANGLE_FULL_TURN);
        const Point at = point_along(e.x, e.y, l, 10000);
        // The ball flies outward at 3000 along the same angle it was placed on, and takes that
        // angle as its own.
        create_ball(side, at.x, at.y, angle_x(l, 3000), angle_y(l, 3000), l, 2);
        e.fire_timer = RELOAD.ticks();
    }
    move_enemy(side, slot);
}

void explode_rotor(int side, const Enemy& e)
{
    disc_blast({side, e.x, e.y}, BLAST);
}
