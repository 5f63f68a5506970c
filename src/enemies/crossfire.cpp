/*
 * Runs the crossfire cruiser. Each tick its arms slide out while it is well inside the playfield
 * and its bar turns by a step set by difficulty. When the bar lies on a quarter turn below the
 * firing line, both ends fire three spinners. start_crossfire must first zero the angle and arms
 * and pick the spin.
 */
#include "enemies/crossfire.h"

#include "core/angles.h"
#include "core/game_state.h"
#include "core/random.h"
#include "enemies/cruiser_flight.h"
#include "enemies/enemy_explosions.h"
#include "enemies/enemy_guns.h"
#include "enemies/enemy_movement.h"
#include "projectiles/clouds.h"
#include "sound/effects.h"

void start_crossfire(Enemy& e)
{
    constexpr int MOST_SPIN = 10;
    start_turning(e, MOST_SPIN);
}

void run_crossfire(int side, int slot)
{
    constexpr int LOWER_ARMS_OUT = 60;
    constexpr int UPPER_ARMS_OUT = 40;
    constexpr int FIRING_LINE = 50000;
    // Turn per tick by difficulty, so game.difficulty must be 0 to 2.
    constexpr int bar_turn[3] = {2, 4, 8};
    Enemy& e = enemies[side][slot];
    if (well_inside(e)) {
        if (crossfire_lower_arms(e) < LOWER_ARMS_OUT)
            crossfire_lower_arms(e)++;
        if (crossfire_upper_arms(e) < UPPER_ARMS_OUT)
            crossfire_upper_arms(e)++;
    }
    e.angle = wrapped(e.angle + bar_turn[game.difficulty]);

    if (e.y > FIRING_LINE && e.angle % ANGLE_QUARTER_TURN == 0) {
        for (int gun = 0; gun < 2; gun++) {
            const int facing = e.angle + ANGLE_HALF_TURN * gun;
            // The gun at the far end gives its bullets the opposite spin.
            const int spin = gun == 0 ? e.spin : -e.spin;
            const Point at = point_along(e.x, e.y, facing, 9000);
            const int life = 12 + random_below(4);
            create_cloud(side, CL_BURST, 2, at.x, at.y, e.x_speed, e.y_speed, life);
            for (int k = -1; k <= 1; k++) {
                const int a = facing + 64 * k;
                // Each bullet keeps the crossfire's velocity plus 2500 outward, the three spaced
                // 64 apart.
                const int bullet = create_enemy_bullet(side, EB_SPINNER, 2, at.x, at.y, e.x_speed + angle_x(a, 2500),
                                                       e.y_speed + angle_y(a, 2500), 0);
                if (bullet != -1)
                    enemy_bullets[side][bullet].spin = spin;
            }
        }
        // One pop per volley, not one per gun.
        play_effect_volume(side, SND_POP, 500, CRUISER_GUN_VOLUME, e.x);
    }
    move_enemy(side, slot);
}

void explode_crossfire(int side, const Enemy& e)
{
    const Blast b{side, e.x, e.y};
    b.big_bang(1850, 150);
    b.cloud(CL_BIG_RING, 0, 50);
    b.cloud(CL_BURST, 0, 45 + random_below(7));
}
