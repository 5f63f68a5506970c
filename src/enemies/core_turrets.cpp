#include "enemies/core_boss.h"

#include "core/angles.h"
#include "core/game_state.h"
#include "core/player_state.h"
#include "core/random.h"
#include "enemies/boss_state.h"
#include "enemies/enemies.h"
#include "enemies/enemy_movement.h"
#include "projectiles/clouds.h"
#include "projectiles/enemy_bullets.h"
#include "sound/effects.h"

// The core boss's four turrets glow in the colour of what they fire: orb
// volleys at the ship, aimed huge orbs, or, in the middle of the
// playfield, four beams swept across one playfield. Their shots go
// alternately into the two playfields.

namespace {

constexpr int TURRET_COUNT = 4;
// The beams and the orb volleys come as seldom as each other.
constexpr Reload SLOW_TURRET_RELOAD{250, 50};
constexpr Reload HUGE_ORBS_RELOAD{125, 25};
// Unfolded to 58 of 60, the turrets light up for the aimed orbs.
constexpr int LIGHT_UP_SPREAD = 58;
constexpr int FIRST_LIT_TICKS = 150;
constexpr int MODE_TICKS = 300;
constexpr int BEAM_MODE_TICKS = 50;
constexpr int BEAM_PAUSE = 200;

// A sweep counts down from 300 by 2 a tick; each beam is made afresh every
// tick and lives one frame.
constexpr int SWEEP_TICKS = 300;
constexpr int SWEEP_STEP = 2;
constexpr int BEAM_SEGMENT_LIFE = 2;
constexpr int BEAM_COLOUR_SET = 1;
constexpr int BEAM_SPEED = 4000;
constexpr int BEAM_TURN_EVERY = 3;
constexpr int BEAM_VOLUME = 250;

constexpr CoreTurret volley_order[TURRET_COUNT] = {TURRET_UPPER_LEFT, TURRET_LOWER_LEFT, TURRET_LOWER_RIGHT,
                                                   TURRET_UPPER_RIGHT};
constexpr CoreTurret huge_orb_order[TURRET_COUNT] = {TURRET_LOWER_LEFT, TURRET_UPPER_LEFT, TURRET_UPPER_RIGHT,
                                                     TURRET_LOWER_RIGHT};

// The n-th turret to fire shoots into side 0, the next into side 1.
int target_side(int n)
{
    return n % 2;
}

int angle_to_ship(Point from)
{
    return angle_between(from.x, from.y, player.x, player.y);
}

// A flash at the turret moving with the bullet it fired.
void muzzle_flash(int side, int bullet, int variant, Point at)
{
    const EnemyBullet& b = enemy_bullets[side][bullet];
    const int life = 14 + random_below(5);
    create_cloud(side, CL_BURST, variant, at.x, at.y, b.x_speed, b.y_speed, life);
}

// Three large orbs from each turret, fast to slow, at the ship.
void fire_orb_volley()
{
    for (int n = 0; n < TURRET_COUNT; n++) {
        const int side = target_side(n);
        const Point at = core_turret(volley_order[n]);
        const int a = angle_to_ship(at);
        const int first = fire_along(side, EB_ORB_LARGE, 0, at.x, at.y, a, 4500);
        fire_along(side, EB_ORB_LARGE, 0, at.x, at.y, a, 3500);
        fire_along(side, EB_ORB_LARGE, 0, at.x, at.y, a, 2500);
        if (first != -1)
            muzzle_flash(side, first, 0, at);
    }
}

void fire_huge_orbs()
{
    const int speed = 3500 + 500 * game.difficulty;
    for (int n = 0; n < TURRET_COUNT; n++) {
        const int side = target_side(n);
        const Point at = core_turret(huge_orb_order[n]);
        const int bullet = fire_along(side, EB_ORB_HUGE, 2, at.x, at.y, angle_to_ship(at), speed);
        if (bullet != -1)
            muzzle_flash(side, bullet, 2, at);
    }
}

// One tick of a beam sweep: all four beams in one playfield, starting at
// the ship and turning by a third of a unit a tick, the odd turrets' one
// way and the even ones' the other.
void beam_sweep()
{
    if (boss.sweep_timer == 0) {
        boss.sweep_timer = SWEEP_TICKS;
        boss.sweep_side = random_below(SIDE_COUNT);
        const int freq = 600 + random_below(50);
        play_effect_volume(boss.sweep_side, SND_BEAM1, freq, BEAM_VOLUME, enemies[0][boss.slot[0]].x);
    }
    for (int i = 0; i < TURRET_COUNT; i++) {
        const Point at = core_turret(static_cast<CoreTurret>(i));
        int& aim = boss.sweep_angle[i];
        if (boss.sweep_timer == SWEEP_TICKS)
            aim = angle_to_ship(at);
        if (game.tick_count % BEAM_TURN_EVERY == 0)
            aim += i % 2 == 1 ? 1 : -1;
        const int beam = fire_along(boss.sweep_side, EB_BEAM, BEAM_COLOUR_SET, at.x, at.y, aim, BEAM_SPEED);
        if (beam != -1) {
            EnemyBullet& b = enemy_bullets[boss.sweep_side][beam];
            b.timer = BEAM_SEGMENT_LIFE;
            // A beam keeps its countdown in its colour and its colour set
            // in its age.
            b.colour = boss.sweep_timer;
            b.age = BEAM_COLOUR_SET;
        }
    }
    boss.sweep_timer -= SWEEP_STEP;
}

// In the middle the turrets do nothing but sweep beams, a new sweep 200
// ticks after the last began.
void run_beam_turrets()
{
    boss.turret_mode = TURRET_BEAMS;
    boss.turret_mode_timer = BEAM_MODE_TICKS;
    boss.turret_timer--;
    if (boss.sweep_timer > 0) {
        beam_sweep();
    } else if (boss.turret_timer == 0) {
        beam_sweep();
        boss.turret_timer = BEAM_PAUSE;
    }
}

// Elsewhere the turrets change between orb volleys and aimed huge orbs
// every 300 ticks.
void run_turrets_by_mode()
{
    boss.turret_mode_timer--;
    if (boss.turret_mode_timer == 0) {
        boss.turret_mode = boss.turret_mode == TURRET_ORB_VOLLEYS ? TURRET_HUGE_ORBS : TURRET_ORB_VOLLEYS;
        boss.turret_mode_timer = MODE_TICKS;
        return;
    }
    boss.turret_timer--;
    if (boss.turret_timer != 0)
        return;
    switch (static_cast<TurretMode>(boss.turret_mode)) {
    case TURRET_BEAMS:
        beam_sweep();
        boss.turret_timer = SLOW_TURRET_RELOAD.ticks();
        break;
    case TURRET_HUGE_ORBS:
        fire_huge_orbs();
        boss.turret_timer = HUGE_ORBS_RELOAD.ticks();
        break;
    case TURRETS_UNLIT:
    case TURRET_ORB_VOLLEYS:
        fire_orb_volley();
        boss.turret_timer = SLOW_TURRET_RELOAD.ticks();
        break;
    }
}

} // namespace

Point core_turret(CoreTurret turret)
{
    const Enemy& body = enemies[0][boss.slot[0]];
    const int a = 62 * boss.spread_x;
    const int b = 125 * boss.spread_x;
    const int d = 125 * boss.spread_y;
    const int w = angle_x(boss.wobble, 4000);
    switch (turret) {
    case TURRET_UPPER_LEFT:
        return {body.x - a - 48000, body.y - d - w - 40000};
    case TURRET_LOWER_LEFT:
        return {body.x - b - 29000, body.y + d + w + 40000};
    case TURRET_LOWER_RIGHT:
        return {body.x + b + 29000, body.y + d + w + 40000};
    case TURRET_UPPER_RIGHT:
        return {body.x + a + 48000, body.y - d - w - 40000};
    }
    return {body.x, body.y};
}

void run_core_turrets()
{
    switch (static_cast<CorePhase>(boss.phase)) {
    case CORE_DESCENT:
        break;
    case CORE_UNFOLDING:
        if (boss.spread_y == LIGHT_UP_SPREAD) {
            boss.turret_mode = TURRET_HUGE_ORBS;
            boss.turret_mode_timer = FIRST_LIT_TICKS;
        } else {
            run_turrets_by_mode();
        }
        break;
    case CORE_TO_THE_MIDDLE:
    case CORE_BEAM_SWEEPS:
        run_beam_turrets();
        break;
    case CORE_SIDE_SWEEPS:
    case CORE_CIRCLING:
    case CORE_COUNTER_CIRCLING:
        run_turrets_by_mode();
        break;
    }
}
