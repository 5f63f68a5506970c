#include "enemies/core_boss.h"

#include "core/angles.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/scatter.h"
#include "enemies/boss_behaviours.h"
#include "enemies/boss_state.h"
#include "enemies/enemies.h"
#include "enemies/enemy_damage.h"
#include "enemies/enemy_movement.h"
#include "projectiles/clouds.h"
#include "sound/effects.h"

// The core boss dies over 70 ticks in both playfields: a first blast with
// debris, the bodies flung off drifting and braking under a rain of small
// explosions, then the final blast that ends the stage. The boss stays
// active until the next stage, so the script stays frozen.

namespace {

// The sequence counts down from 80; the final blast comes at 10, where the
// countdown then stays.
constexpr int BLAST_TICKS = 80;
constexpr int FINAL_BLAST_AT = 10;
constexpr int DRIFT_BRAKE = 960;
constexpr int FLING_SPEED = 4000;
constexpr int FLING_TURN_AT = 159999;
constexpr int SMALL_BLAST_REACH = 80000;
constexpr int CORE_DROP = 13000;
constexpr int DEATH_VOLUME = 120;

void big_bang(int side, int base_freq, int freq_spread, int x)
{
    const int freq = base_freq + random_below(freq_spread);
    play_effect_volume(side, SND_BIGBANG, freq, DEATH_VOLUME, x);
}

// Smoke thrown out from the core in four fans of five, the same smoke in
// both playfields.
void fling_debris(int x, int y)
{
    constexpr int FANS = 4;
    constexpr int FAN_SIZE = 5;
    int a = 0;
    for (int fan = 0; fan < FANS; fan++) {
        a += random_below(256) + 128;
        for (int i = 0; i < FAN_SIZE; i++) {
            const int b = a + random_below(64);
            int v = 2000 + random_below(3500);
            v += random_below(3000);
            const Point at = point_along(x, y + CORE_DROP, b, 15000);
            for (int side = 0; side < SIDE_COUNT; side++) {
                const int life = 40 + random_below(20);
                create_cloud(side, CL_SMOKE, 0, at.x, at.y, angle_x(b, v), angle_y(b, v), life);
            }
        }
    }
}

void final_blast(int side, int x, int y)
{
    constexpr int STREAK_SPEED = 6000;
    struct Streak {
        int dx, dy, angle;
    };
    constexpr Streak streaks[] = {{9000, -9000, -128}, {9000, 9000, 128}, {-9000, 9000, 384}, {-9000, -9000, -384}};
    create_cloud(side, CL_BIG_RING, 0, x, y + CORE_DROP, 0, 0, 50);
    const int core_life = 40 + random_below(20);
    create_cloud(side, CL_BURST, 0, x, y + CORE_DROP, 0, 0, core_life);
    for (int wing : {1, -1}) {
        const int life = 40 + random_below(20);
        const int up = random_below(10000);
        const int out = random_below(10000);
        create_cloud(side, CL_BURST, 0, x + wing * (out + 35000), y - up + 10000, 0, 0, life);
    }
    create_cloud(side, CL_FIRE, 0, x, y, 0, 0, 60);
    for (const Streak& s : streaks) {
        const int life = 15 + random_below(7);
        create_cloud(side, CL_STREAK, 0, x + s.dx, y + s.dy, angle_x(s.angle, STREAK_SPEED),
                     angle_y(s.angle, STREAK_SPEED), life);
    }
}

} // namespace

void core_death_start()
{
    Enemy& body = enemies[0][boss.slot[0]];
    const int x = body.x;
    const int y = body.y;
    big_bang(0, 1600, 350, x);
    big_bang(1, 500, 150, x);
    for (int side = 0; side < SIDE_COUNT; side++) {
        create_cloud(side, CL_BIG_RING, 0, x, y + CORE_DROP, 0, 0, 50);
        const int life = 30 + random_below(10);
        create_cloud(side, CL_BURST, 0, x, y + CORE_DROP, 0, 0, life);
    }
    fling_debris(x, y);
    boss.core_blast_timer = BLAST_TICKS;
    // Flung off towards the middle of the playfield.
    body.x_speed += x > FLING_TURN_AT ? -FLING_SPEED : FLING_SPEED;
    body.y_speed += y > FLING_TURN_AT ? -FLING_SPEED : FLING_SPEED;
}

void core_death_tick()
{
    const int slot = boss.slot[0];
    const Enemy& body = enemies[0][slot];
    boss.core_blast_timer--;
    scale_speed(0, slot, DRIFT_BRAKE);
    move_enemy(0, slot);
    const int x = body.x;
    const int y = body.y;
    if (boss.core_blast_timer > FINAL_BLAST_AT) {
        for (int side = 0; side < SIDE_COUNT; side++) {
            const int life = 10 + random_below(10);
            const ScatteredPoint at = scatter_point(x, y, SMALL_BLAST_REACH);
            create_cloud(side, CL_BURST, 0, at.x, at.y, 0, 0, life);
        }
        return;
    }
    for (int side = 0; side < SIDE_COUNT; side++)
        final_blast(side, x, y);
    big_bang(0, 1000, 350, x);
    big_bang(1, 200, 150, x);
    add_score(enemy_types[BOSS_CORE].score);
    remove_enemy(0, slot);
    remove_enemy(1, boss.slot[1]);
    start_stage_complete();
}
