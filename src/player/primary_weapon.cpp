#include "player/weapons.h"

#include "core/angles.h"
#include "core/player_state.h"
#include "core/random.h"
#include "enemies/enemies.h"
#include "enemies/target_distances.h"
#include "player/guns.h"
#include "player/weapon_fire.h"
#include "player/weapon_kinds.h"
#include "projectiles/player_bullets.h"
#include "sound/effects.h"

#include <algorithm>
#include <cmath>

namespace {

// Shots leave 4 pixels above the ship, their muzzle flashes 6.
constexpr int SHOT_START_ABOVE_SHIP = 4000;
constexpr int PUFF_ABOVE_SHIP = 6000;
constexpr int TWIN_SHOT_DELAY = 8;
constexpr int RING_GUN_BASE_DELAY = 10;
constexpr int LONGEST_BEAM = 10;
constexpr int AIMED_SHOT_BASE_INTERVAL = 11;
constexpr int TWIN_SHOT_INTERVAL = 8;
constexpr int AIMED_SHOT_MUZZLE = 5000;
constexpr int AIMED_SHOT_SPEED = 8000;
constexpr int STRAIGHT_UP = -HEADING_DOWN;

bool swapping()
{
    return player.swap_timer > 0;
}

int own_side()
{
    return player.side;
}

// Two thin shots from the twin guns.
void fire_twin_shot()
{
    const int side = own_side();
    const int shot_y = player.y - SHOT_START_ABOVE_SHIP;
    create_player_bullet(side, PB_THIN, left_gun_x(), shot_y, 0, SHOT_TIMER);
    create_player_bullet(side, PB_THIN, right_gun_x(), shot_y, 0, SHOT_TIMER);
    for (int gun_x : {left_gun_x(), right_gun_x()}) {
        const int life = 7 + random_below(3);
        muzzle_puff(side, 0, gun_x, player.y - PUFF_ABOVE_SHIP, life);
    }
    play_effect_volume(side, SND_FIRE, 1500, 200, player.x);
}

// At the enemy nearest along the axes, or straight up when there is none.
void fire_aimed_shot()
{
    const int side = own_side();
    int angle = STRAIGHT_UP;
    if (measure_axis_distances(side, player.x, player.y) > 0) {
        const int nearest = nearest_measured_enemy(side);
        if (nearest != -1) {
            const Enemy& e = enemies[side][nearest];
            angle = radians_to_angle(static_cast<float>(std::atan2(e.y - player.y, e.x - player.x)));
        }
    }
    launch_aimed_shot(angle);
}

struct SideShotRow {
    int delay;
    int least_power;
    PlayerBulletType type;
    int spread;
};

// The pairs due as the twin shot's delay counts down from 8, each wider and
// slower than the last.
constexpr SideShotRow side_shot_rows[] = {
    {7, 3, PlayerBulletType{4}, 16}, {6, 1, PlayerBulletType{5}, 32}, {5, 2, PlayerBulletType{6}, 48},
    {4, 4, PlayerBulletType{7}, 64}, {3, 5, PlayerBulletType{8}, 80},
};

void fire_side_shot(int side, PlayerBulletType type, int gun_x, int lean, int angle, int speed)
{
    const int slot = create_player_bullet(side, type, gun_x, player.y - SHOT_START_ABOVE_SHIP, lean, SHOT_TIMER);
    if (slot != -1) {
        player_bullets[side][slot].x_speed = angle_x(angle, speed);
        player_bullets[side][slot].y_speed = angle_y(angle, speed);
    }
    const int life = 5 + random_below(3);
    muzzle_puff(side, 0, gun_x, player.y - PUFF_ABOVE_SHIP, life);
}

// Up and to the right from the right wide gun, mirrored from the left one.
void fire_side_pair(PlayerBulletType type, int spread)
{
    constexpr int LEANS_RIGHT = 0;
    constexpr int LEANS_LEFT = 1;
    const int side = own_side();
    const int speed = 16000 - 1000 * type;
    fire_side_shot(side, type, right_wide_gun_x(), LEANS_RIGHT, spread - 256, speed);
    fire_side_shot(side, type, left_wide_gun_x(), LEANS_LEFT, 768 - spread, speed);
    play_effect_volume(side, SND_FIRE, 2000, 70, player.x);
}

} // namespace

void fire_twin_cannon(int)
{
    fire_twin_shot();
    player.primary_delay = TWIN_SHOT_DELAY;
}

// The beam strikes in the ship's timers step while it is held, and its
// sound loops from the sound step.
void hold_beam(int)
{
    player.beam_hold = std::min(player.beam_hold + 1, LONGEST_BEAM);
}

// One ring at a time, from the left and right guns in turn.
void fire_ring_gun(int power)
{
    const int side = own_side();
    int gun_x = right_gun_x();
    if (player.alternate_gun == 0) {
        gun_x = left_gun_x();
        player.alternate_gun = 1;
    } else {
        player.alternate_gun = 0;
    }
    create_player_bullet(side, PB_RING, gun_x, player.y - SHOT_START_ABOVE_SHIP, power, SHOT_TIMER);
    const int life = 7 + random_below(3);
    muzzle_puff(side, 1, gun_x, player.y - PUFF_ABOVE_SHIP, life);
    player.primary_delay = RING_GUN_BASE_DELAY - power;
    play_effect_volume(side, SND_CIRCLE, 1800 + 230 * power, 120, player.x);
}

// Aimed shots and twin shots on timers of their own; the weapon is asked
// on every tick fire is held.
void fire_aimed_and_twin_shots(int power)
{
    player.aimed_shot_timer--;
    if (player.aimed_shot_timer <= 0) {
        fire_aimed_shot();
        player.aimed_shot_timer = AIMED_SHOT_BASE_INTERVAL - power;
    }
    player.twin_timer--;
    if (player.twin_timer <= 0) {
        fire_twin_shot();
        player.twin_timer = TWIN_SHOT_INTERVAL;
    }
    player.primary_delay = 0;
}

void fire_primary()
{
    if (swapping())
        return;
    if (const WeaponKindRow* kind = weapon_kind_row(player.weapon_kind[PRIMARY]))
        kind->fire_primary(player.weapon_power[PRIMARY]);
}

void run_primary_every_tick()
{
    if (const WeaponKindRow* kind = weapon_kind_row(player.weapon_kind[PRIMARY]); kind && kind->every_tick)
        kind->every_tick();
}

void fire_side_shots()
{
    if (swapping())
        return;
    const int power = player.weapon_power[PRIMARY];
    for (const SideShotRow& row : side_shot_rows)
        if (player.primary_delay == row.delay && power >= row.least_power)
            fire_side_pair(row.type, row.spread);
}

void launch_aimed_shot(int angle)
{
    if (swapping())
        return;
    const int side = own_side();
    const int muzzle_x = player.x + angle_x(angle, AIMED_SHOT_MUZZLE);
    const int muzzle_y = player.y + angle_y(angle, AIMED_SHOT_MUZZLE);
    const int slot = create_player_bullet(side, PB_AIMED, muzzle_x, muzzle_y, angle, SHOT_TIMER);
    if (slot != -1) {
        player_bullets[side][slot].x_speed = angle_x(angle, AIMED_SHOT_SPEED);
        player_bullets[side][slot].y_speed = angle_y(angle, AIMED_SHOT_SPEED);
        const int life = 7 + random_below(3);
        muzzle_puff(side, 2, muzzle_x, muzzle_y, life);
    }
    play_effect_volume(side, SND_FIRE, 900, 200, player.x);
}
