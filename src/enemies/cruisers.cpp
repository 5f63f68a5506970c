#include "core/angles.h"
#include "core/game_state.h"
#include "core/random.h"
#include "enemies/enemies.h"
#include "enemies/enemy_behaviours.h"
#include "enemies/enemy_guns.h"
#include "enemies/enemy_movement.h"
#include "projectiles/clouds.h"
#include "sound/effects.h"
#include "sprites/flower_frames.h"

#include <cmath>

// Cruisers never steer or brake: their wave starts them down the playfield
// and they leave through the bottom edge. Each fires its own gun pattern.

namespace {

constexpr int LOUD = 200;

int wrapped(int angle)
{
    return angle & ANGLE_MASK;
}

// The flower cruisers' animation frame counts through its set's frames
// and starts again.
void animate(Enemy& e, FlowerSet set)
{
    e.angle++;
    if (e.angle >= flower_frame_counts[set])
        e.angle = 0;
}

// The trident's and starburst's guns turn opposite ways in the two
// playfields.
void turn_guns_by_side(int side, Enemy& e)
{
    constexpr int GUN_TURN = 4;
    e.aux1 = wrapped(e.aux1 + (side == 0 ? GUN_TURN : -GUN_TURN));
}

} // namespace

// Towards the entry's aim point: straight down from a straight-down wave.
void enter_cruiser(Enemy& e, const EnemyEntry& entry)
{
    e.step = 0;
    e.path_x[0] = entry.aim_x;
    e.path_y[0] = entry.aim_y;
    const double dy = e.path_y[0] - e.y;
    const double dx = e.path_x[0] - e.x;
    e.angle = radians_to_angle(static_cast<float>(std::atan2(dy, dx)));
    const EnemyType& kind = enemy_types[e.type];
    int speed = kind.speed;
    if (kind.speed_spread > 0)
        speed += random_below(kind.speed_spread);
    e.x_speed = angle_x(e.angle, speed);
    e.y_speed = angle_y(e.angle, speed);
}

// Its gun waits until it has spent 50 ticks well inside the playfield and
// stops again near the bottom.
void run_pinwheel(int side, int slot)
{
    constexpr int BAND_TOP = 25000;
    constexpr int BAND_BOTTOM = 400000;
    constexpr int FALL_SILENT = 370000;
    constexpr int ENTRY_TICKS = 50;
    constexpr int VOLLEY_GAP = 14;
    constexpr int BARRELS = 6;
    constexpr int BARREL_STEP = 171;
    Enemy& e = enemies[side][slot];
    if (e.y > BAND_TOP && e.y < BAND_BOTTOM && e.aux2 < ENTRY_TICKS)
        e.aux2++;
    if (e.y > FALL_SILENT && e.aux2 > 0)
        e.aux2--;
    e.aux1 = wrapped(e.aux1 + e.spin);
    const Point gun{e.x - angle_x(e.angle, 2000), e.y - angle_y(e.angle, 2000) + 20000};

    if (e.fire_timer < 1) {
        if (e.burst_count < 1) {
            e.fire_timer = 70 - 10 * game.difficulty;
            e.burst_count = game.difficulty + 4;
        } else {
            e.burst_count--;
            e.fire_timer = VOLLEY_GAP;
            const int freq = 1200 + random_below(150);
            play_effect_volume(side, SND_SHOT, freq, 150, e.x);
            for (int i = 0; i < BARRELS; i++) {
                const int a = e.aux1 + BARREL_STEP * i;
                const Point at = point_along(gun.x, gun.y, a, 11000);
                const int bullet = create_enemy_bullet(side, EB_SPINNER, 0, at.x, at.y, e.x_speed + angle_x(a, 2000),
                                                       e.y_speed + angle_y(a, 2000), 0);
                if (bullet == -1)
                    continue;
                enemy_bullets[side][bullet].spin = e.spin;
                const int life = 12 + random_below(4);
                create_cloud(side, CL_BURST, 0, at.x, at.y, e.x_speed, e.y_speed + 1000, life);
            }
        }
    } else if (e.aux2 == ENTRY_TICKS) {
        e.fire_timer--;
    }
    move_enemy(side, slot);
}

// Two three-way guns at the ends of a turning bar fire whenever the bar
// lines up with the playfield's axes.
void run_crossfire(int side, int slot)
{
    constexpr int BAND_TOP = 25000;
    constexpr int BAND_BOTTOM = 400000;
    constexpr int BAR_SPREAD = 60;
    constexpr int BAR_OPENING = 40;
    constexpr int FIRING_LINE = 50000;
    constexpr int bar_turn[3] = {2, 4, 8};
    Enemy& e = enemies[side][slot];
    if (e.y > BAND_TOP && e.y < BAND_BOTTOM) {
        if (e.aux2 < BAR_SPREAD)
            e.aux2++;
        if (e.aux1 < BAR_OPENING)
            e.aux1++;
    }
    e.angle = wrapped(e.angle + bar_turn[game.difficulty]);

    if (e.y > FIRING_LINE && e.angle % ANGLE_QUARTER_TURN == 0) {
        for (int gun = 0; gun < 2; gun++) {
            const int facing = e.angle + ANGLE_HALF_TURN * gun;
            const int spin = gun == 0 ? e.spin : -e.spin;
            const Point at = point_along(e.x, e.y, facing, 9000);
            const int life = 12 + random_below(4);
            create_cloud(side, CL_BURST, 2, at.x, at.y, e.x_speed, e.y_speed, life);
            for (int k = -1; k <= 1; k++) {
                const int a = facing + 64 * k;
                const int bullet = create_enemy_bullet(side, EB_SPINNER, 2, at.x, at.y, e.x_speed + angle_x(a, 2500),
                                                       e.y_speed + angle_y(a, 2500), 0);
                if (bullet != -1)
                    enemy_bullets[side][bullet].spin = spin;
            }
        }
        play_effect_volume(side, SND_POP, 500, LOUD, e.x);
    }
    move_enemy(side, slot);
}

void run_trident(int side, int slot)
{
    Enemy& e = enemies[side][slot];
    animate(e, FLOWER_TRIDENT);
    turn_guns_by_side(side, e);
    e.fire_timer--;
    if (e.fire_timer < 1) {
        for (int a : {e.aux1, e.aux1 + ANGLE_THIRD_TURN, e.aux1 - ANGLE_THIRD_TURN}) {
            const Point at = point_along(e.x, e.y + 9000, a, 7000);
            create_arrow(side, at.x, at.y, a, 2);
        }
        play_effect_volume(side, SND_TAP, 1700, LOUD, e.x);
        e.fire_timer = 20 - 3 * game.difficulty;
    }
    move_enemy(side, slot);
}

namespace {

// One ring of darts: `count` of them spread evenly round the gun.
void dart_ring(int side, const Enemy& e, int count, int step, int speed, int colour, int spin)
{
    for (int i = 0; i < count; i++) {
        const int a = e.aux1 + step * i;
        const Point at = point_along(e.x, e.y + 9000, a, 7000);
        create_dart(side, at.x, at.y, angle_x(a, speed), angle_y(a, speed), a, colour, spin);
    }
}

} // namespace

// Three rings of darts in one tick, the last two at fresh random angles.
void run_starburst(int side, int slot)
{
    Enemy& e = enemies[side][slot];
    animate(e, FLOWER_STARBURST);
    turn_guns_by_side(side, e);
    e.fire_timer--;
    if (e.fire_timer < 1) {
        const int t = random_sign(1);
        dart_ring(side, e, 12, 85, 2000, 1, t);
        e.aux1 = random_below(ANGLE_FULL_TURN);
        dart_ring(side, e, 8, 128, 1300, 2, -t);
        e.aux1 = random_below(ANGLE_FULL_TURN);
        dart_ring(side, e, 5, 205, 900, 0, t);
        play_effect_volume(side, SND_TONE, 2800, LOUD, e.x);
        e.fire_timer = 150 - 20 * game.difficulty;
    }
    move_enemy(side, slot);
}

// Four guns round the body all aim at the ship.
void run_quad_gun(int side, int slot)
{
    Enemy& e = enemies[side][slot];
    animate(e, FLOWER_QUAD_GUN);
    e.fire_timer--;
    if (e.fire_timer < 1) {
        const int m = angle_to_player(side, slot);
        for (int i = 0; i < 4; i++) {
            const Point at = point_along(e.x, e.y + 9000, e.aux1 + 256 * i, 30000);
            create_arrow(side, at.x, at.y, m, 1);
        }
        e.fire_timer = 100 - 15 * game.difficulty;
        play_effect_volume(side, SND_TONE, 1500, LOUD, e.x);
    }
    move_enemy(side, slot);
}

// Two arrows back to back in a random direction and colour.
void run_scatterer(int side, int slot)
{
    Enemy& e = enemies[side][slot];
    animate(e, FLOWER_SCATTERER);
    e.fire_timer--;
    if (e.fire_timer < 1) {
        const int m = random_below(ANGLE_FULL_TURN);
        const int colour = random_below(3);
        for (int a : {m, m + ANGLE_HALF_TURN}) {
            const Point at = point_along(e.x, e.y + 16000, a, 10000);
            create_arrow(side, at.x, at.y, a, colour);
        }
        play_effect_volume(side, SND_TAP, 1300, 100, e.x);
        e.fire_timer = 30 - 4 * game.difficulty;
    }
    move_enemy(side, slot);
}

// A star that later bursts into arrows, in a random direction.
void run_curler(int side, int slot)
{
    Enemy& e = enemies[side][slot];
    animate(e, FLOWER_CURLER);
    e.fire_timer--;
    if (e.fire_timer < 1) {
        const int h = random_below(ANGLE_FULL_TURN);
        const int t = random_sign(1);
        const Point at = point_along(e.x, e.y + 16000, h, 10000);
        create_star(side, at.x, at.y, angle_x(h, 1500), angle_y(h, 1500), h, 0, t);
        e.fire_timer = 30 - 5 * game.difficulty;
        play_effect_volume(side, SND_TONE, 1900, LOUD, e.x);
    }
    move_enemy(side, slot);
}

// A fast stream of balls in random directions; the first on its first tick.
void run_rotor(int side, int slot)
{
    Enemy& e = enemies[side][slot];
    e.angle = wrapped(e.angle + e.spin);
    e.fire_timer--;
    if (e.fire_timer < 1) {
        const int l = random_below(ANGLE_FULL_TURN);
        const Point at = point_along(e.x, e.y, l, 10000);
        create_ball(side, at.x, at.y, angle_x(l, 3000), angle_y(l, 3000), l, 2);
        e.fire_timer = 12 - 3 * game.difficulty;
    }
    move_enemy(side, slot);
}

