/*
 * Runs the escort. Entered by hand, it heads across the centre from the side it starts on. Each
 * tick it moves, brakes, climbs and is pushed towards the side it is on, trailing smoke and firing
 * aimed orbs at the ship. It is removed once its y falls below GONE_ABOVE.
 */
#include "enemies/escort.h"

#include "core/random.h"
#include "enemies/enemy_explosions.h"
#include "enemies/enemy_guns.h"
#include "enemies/enemy_movement.h"
#include "sound/effects.h"

namespace {

constexpr int BRAKE = 995;
constexpr int CLIMB = 15;
constexpr int PUSH = 10;
constexpr int GONE_ABOVE = -14999;
// An escort placed by hand crosses at this speed, in its first colours.
constexpr int PLACED_SPEED = 2500;
constexpr int PLACED_COLOURS = 0;
constexpr Reload FIRST_SHOT{100, 25};
constexpr Reload RELOAD{100, 20};

// Its smoke trails behind its sideways motion.
int smoke_trail_offset(int x_speed)
{
    // A leftward speed past 600 puts the smoke 3000 to the right of the centre, behind the escort.
    if (x_speed < -600)
        return 3000;
    if (x_speed < -150)
        return 1000;
    if (x_speed > 600)
        return -3000;
    if (x_speed > 150)
        return -1000;
    return 0;
}

} // namespace

int escort_first_shot_delay()
{
    return FIRST_SHOT.ticks();
}

void enter_escort(Enemy& e, const EnemyEntry&)
{
    e.x_speed = e.x < PLAYFIELD_CENTRE_X ? PLACED_SPEED : -PLACED_SPEED;
    e.y_speed = 0;
    escort_colours(e) = PLACED_COLOURS;
    e.fire_timer = escort_first_shot_delay();
}

void run_escort(int side, int slot)
{
    Enemy& e = enemies[side][slot];
    move_enemy(side, slot);
    scale_speed(side, slot, BRAKE);
    e.y_speed -= CLIMB;
    e.fire_timer--;
    // Left of centre the push is negative, so it works against the rightward entry speed and turns
    // the escort back out.
    e.x_speed += e.x < PLAYFIELD_CENTRE_X ? -PUSH : PUSH;

    if (random_below(3) == 0) {
        const int y_speed = 2000 + random_below(2000);
        const int x_speed = random_below(1001) - 500;
        create_cloud(side, CL_DRIFT, 1, e.x + smoke_trail_offset(e.x_speed), e.y + 10000, x_speed, y_speed, 10);
    }
    // At difficulty 2, the first shot comes after 100 - 50 = 50 ticks, and then one every 60
    // ticks.
    if (e.fire_timer < 1) {
        const int life = 14 + random_below(5);
        create_cloud(side, CL_BURST, 1, e.x, e.y, 0, 0, life);
        fire_aimed_shot(side, slot);
        e.fire_timer = RELOAD.ticks();
    }
    // Removal comes last, so nothing else in the tick touches the freed slot.
    if (e.y < GONE_ABOVE)
        remove_enemy(side, slot);
}

void fire_escort_orb(int side, const Enemy& e, int a)
{
    fire_aimed_orb(side, e, a, 1, 2500, 1400);
}

void explode_escort(int side, const Enemy& e)
{
    const Blast b{side, e.x, e.y};
    b.effect(SND_BANG, 1300, 400);
    b.cloud(CL_BURST, 0, 22 + random_below(7));
    int a = random_below(64);
    // Sixteen steps of 64 make one full turn, starting from a random offset under 64.
    for (int i = 0; i < 16; i++) {
        a += 64;
        const int life = 30 + random_below(10);
        b.cloud_along(CL_SMOKE, 0, a, 15000, 2000, life);
    }
}
