/*
 * Drives the pinwheel: start_pinwheel draws its spin, gun angle and first burst size, and
 * run_pinwheel turns the barrels, tracks how settled it is and fires volleys of six spinners every
 * tick. The settling count rises while it is well inside the playfield and falls once it is below
 * a fixed height. The fire timer only counts down while settling sits at its cap of 50, so an
 * unsettled pinwheel holds its fire. A burst is volleys() volleys 14 ticks apart. When the burst
 * is empty the timer takes the burst reload and the count is refilled.
 */
#include "enemies/pinwheel.h"

#include "core/angles.h"
#include "core/game_state.h"
#include "core/random.h"
#include "enemies/cruiser_flight.h"
#include "enemies/enemy_explosions.h"
#include "enemies/enemy_guns.h"
#include "enemies/enemy_movement.h"
#include "projectiles/clouds.h"
#include "sound/effects.h"

namespace {

constexpr int MOST_SPIN = 10;
constexpr int FIRST_SHOT = 4;
// Volleys in a burst on the easy setting; one more on each harder one.
constexpr int BASE_VOLLEYS = 4;
constexpr Reload BURST_RELOAD{70, 10};

int volleys()
{
    return game.difficulty + BASE_VOLLEYS;
}

} // namespace

// Random draws in the game's order.
void start_pinwheel(Enemy& e)
{
    e.spin = random_sign(MOST_SPIN);
    pinwheel_gun_angle(e) = random_below(ANGLE_FULL_TURN);
    pinwheel_settling(e) = 0;
    e.fire_timer = FIRST_SHOT;
    e.burst_count = volleys();
}

// Its gun waits until it has spent 50 ticks well inside the playfield and
// stops again near the bottom.
void run_pinwheel(int side, int slot)
{
    constexpr int FALL_SILENT = 370000;
    constexpr int ENTRY_TICKS = 50;
    constexpr int VOLLEY_GAP = 14;
    constexpr int BARRELS = 6;
    constexpr int BARREL_STEP = 171;
    Enemy& e = enemies[side][slot];
    int& settling = pinwheel_settling(e);
    if (well_inside(e) && settling < ENTRY_TICKS)
        settling++;
    // If the count is under 50 and both tests hold, this step cancels the increment. At 50 only
    // the decrement runs, which stops the fire countdown.
    if (e.y > FALL_SILENT && settling > 0)
        settling--;
    pinwheel_gun_angle(e) = wrapped(pinwheel_gun_angle(e) + e.spin);
    // The gun point is 2000 back against the body's heading and 20000 lower.
    const Point gun{e.x - angle_x(e.angle, 2000), e.y - angle_y(e.angle, 2000) + 20000};

    if (e.fire_timer < 1) {
        // An empty burst spends this tick only on the reload and the refill, and the next volley
        // waits for the reload to run out.
        if (e.burst_count < 1) {
            e.fire_timer = BURST_RELOAD.ticks();
            e.burst_count = volleys();
        } else {
            e.burst_count--;
            e.fire_timer = VOLLEY_GAP;
            const int freq = 1200 + random_below(150);
            play_effect_volume(side, SND_SHOT, freq, 150, e.x);
            for (int i = 0; i < BARRELS; i++) {
                // The barrels sit at the gun angle plus 0, 171, 342, 513, 684 and 855.
                const int a = pinwheel_gun_angle(e) + BARREL_STEP * i;
                const Point at = point_along(gun.x, gun.y, a, 11000);
                const int bullet = create_enemy_bullet(side, EB_SPINNER, 0, at.x, at.y, e.x_speed + angle_x(a, 2000),
                                                       e.y_speed + angle_y(a, 2000), 0);
                // If a bullet can't be created, that barrel gets neither its spinner nor its puff,
                // but the volley is still counted.
                if (bullet == -1)
                    continue;
                enemy_bullets[side][bullet].spin = e.spin;
                const int life = 12 + random_below(4);
                create_cloud(side, CL_BURST, 0, at.x, at.y, e.x_speed, e.y_speed + 1000, life);
            }
        }
    } else if (settling == ENTRY_TICKS) {
        e.fire_timer--;
    }
    move_enemy(side, slot);
}

void explode_pinwheel(int side, const Enemy& e)
{
    cruiser_blast({side, e.x, e.y}, 0);
}
