/*
 * Runs the orbit boss body each tick while the shared boss record is active. Each tick it moves,
 * wobbles its wings and fills the trail, then steps its phase. Once drifting, it counts down two
 * separate pattern timers, fires the main gun on fire_timer and the satellites on attack_timer,
 * and advances the satellites' orbit. Phase, patterns, timers and orbit angle all live in the
 * shared boss record. orbit_death scores the body and removes it.
 */
#include "core/angles.h"
#include "core/game_state.h"
#include "core/random.h"
#include "enemies/boss_behaviours.h"
#include "enemies/boss_explosions.h"
#include "enemies/boss_movement.h"
#include "enemies/boss_state.h"
#include "enemies/enemies.h"
#include "enemies/enemy_damage.h"
#include "enemies/enemy_guns.h"
#include "enemies/enemy_movement.h"
#include "projectiles/enemy_bullets.h"
#include "sound/effects.h"

#include <algorithm>

// The middle boss of stage 2 sinks in, pauses while its wings unfold, then
// drifts about like the carrier. Its main gun fires darts and arrows; three
// satellites circle it 100 pixels out and fire into the other playfield,
// from where they would stand there. Each weapon changes pattern on its own
// timer.

namespace {

enum OrbitPhase : int32_t {
    ORBIT_ENTRY = 0,
    ORBIT_PAUSE = 1,
    ORBIT_DRIFT = 2,
};

enum MainGunPattern : int32_t {
    MAIN_GUN_SILENT = 0,
    // Sixteen darts in three rings at once.
    MAIN_GUN_DART_RINGS = 1,
    // A ring of arrows round the gun, all aimed at the ship.
    MAIN_GUN_ARROW_RING = 2,
    // A fast stream of darts in random directions.
    MAIN_GUN_DART_STREAM = 3,
};

enum SatellitePattern : int32_t {
    SATELLITES_SILENT = 0,
    // One arrow each, often.
    SATELLITE_ARROWS = 1,
    // Crosses of four arrows.
    SATELLITE_ARROW_CROSSES = 2,
    // A ring of sixteen balls from one satellite.
    SATELLITE_BALL_RING = 3,
};

// Both weapons pick from these three firing patterns. Silent (0) is outside the count, so a
// pattern change never chooses silence.
constexpr int PATTERNS = 3;
constexpr Reload DART_RINGS_RELOAD{120, 20};
constexpr Reload ARROW_RING_RELOAD{100, 20};
constexpr Reload DART_STREAM_RELOAD{4, 1};
constexpr Reload SATELLITE_ARROWS_RELOAD{10, 2};
constexpr Reload ARROW_CROSSES_RELOAD{40, 10};
constexpr Reload BALL_RING_RELOAD{60, 15};
constexpr int SATELLITES = 3;
constexpr int SATELLITE_REACH = 100000;
constexpr int GUN_RAISE = 14000;

constexpr int BRAKE_FROM_Y = 80000;
// The counter starts at 0 and must exceed 59, so the pause lasts 60 ticks.
constexpr int PAUSE_TICKS = 59;
constexpr int DRIFT_KICK = 1500;
constexpr int FIRST_MAIN_CHANGE = 400;
constexpr int FIRST_SATELLITE_CHANGE = 200;
constexpr int MAIN_CHANGE_TICKS = 300;
constexpr int SATELLITE_CHANGE_TICKS = 400;
constexpr int FIRST_SHOT_AFTER_CHANGE = 40;

// The wobble swings between about -127 and 127, falling slowly and rising
// fast.
constexpr int WOBBLE_FALL = 8;
constexpr int WOBBLE_FASTEST_FALL = -25;
constexpr int WOBBLE_RISE = 12;
constexpr int WOBBLE_FASTEST_RISE = 50;
constexpr int WOBBLE_LIMIT = 127;

constexpr int ORBIT_FASTEST = 8;
constexpr int LOUD = 200;

int satellite_angle(int k)
{
    // The three satellites share one orbit angle and sit a third of a turn apart.
    constexpr int offsets[SATELLITES] = {0, ANGLE_THIRD_TURN, -ANGLE_THIRD_TURN};
    return boss.orbit_angle + offsets[k];
}

// Every past wobble moves one place down the trail.
void wobble(Enemy& e)
{
    // The shift runs from the far end downwards so each older value is copied before it is
    // overwritten.
    boss.trail[0] = orbit_wobble_before(e);
    for (int i = ORBIT_TRAIL_LENGTH - 1; i >= 1; i--)
        boss.trail[i] = boss.trail[i - 1];
    int& now = orbit_wobble(e);
    orbit_wobble_before(e) = now;
    // Example starting at 0 with speed 0: the speed goes -8, -16, -24, then is capped at -25, and
    // the wobble runs -8, -24, -48, -73, -98, -123, -148, which flips it to rising.
    if (e.osc_rising == 0) {
        e.osc_speed = std::max(e.osc_speed - WOBBLE_FALL, WOBBLE_FASTEST_FALL);
        now += e.osc_speed;
        if (now < -WOBBLE_LIMIT)
            e.osc_rising = 1;
    } else {
        e.osc_speed = std::min(e.osc_speed + WOBBLE_RISE, WOBBLE_FASTEST_RISE);
        now += e.osc_speed;
        if (now > WOBBLE_LIMIT)
            e.osc_rising = 0;
    }
}

void move_orbit_boss(int side, int slot)
{
    switch (static_cast<OrbitPhase>(boss.phase)) {
    case ORBIT_ENTRY:
        // Entry ends when sink_to_a_halt returns true, and the counter is zeroed for the pause.
        if (sink_to_a_halt(side, slot, BRAKE_FROM_Y)) {
            boss.phase = ORBIT_PAUSE;
            boss.counter = 0;
        }
        break;
    case ORBIT_PAUSE:
        boss.counter++;
        if (boss.counter > PAUSE_TICKS) {
            boss.phase = ORBIT_DRIFT;
            // The drift starts with the main gun on dart rings and the satellites silent. The
            // satellites first change after 200 ticks and the main gun after 400.
            boss.pattern = MAIN_GUN_DART_RINGS;
            boss.ring_pattern = SATELLITES_SILENT;
            boss.pattern_change_timer = FIRST_MAIN_CHANGE;
            boss.ring_change_timer = FIRST_SATELLITE_CHANGE;
        }
        break;
    case ORBIT_DRIFT:
        drift_about_upper_middle(side, slot, DRIFT_KICK);
        break;
    }
}

// A pattern 1..3 other than the current one.
int different_pattern(int current)
{
    // The current pattern is shifted down to 0..2 as the value to exclude, and the pick is shifted
    // back up by 1 into 1..3.
    return 1 + random_below_except(PATTERNS, current - 1);
}

void change_patterns(Enemy& e)
{
    // The two timers run independently, and each change sets its own weapon's countdown to 40, so
    // a new pattern's first shot waits that long.
    boss.pattern_change_timer--;
    if (boss.pattern_change_timer < 1) {
        boss.pattern = different_pattern(boss.pattern);
        boss.pattern_change_timer = MAIN_CHANGE_TICKS;
        e.fire_timer = FIRST_SHOT_AFTER_CHANGE;
    }
    boss.ring_change_timer--;
    if (boss.ring_change_timer < 1) {
        boss.ring_pattern = different_pattern(boss.ring_pattern);
        boss.ring_change_timer = SATELLITE_CHANGE_TICKS;
        boss.attack_timer = FIRST_SHOT_AFTER_CHANGE;
    }
}

// Dart i flies at angle v + step*i + offset, so step sets the spacing and offset turns the whole
// ring.
void dart_ring(int side, Point g, int count, int step, int offset, int speed, int colour, int v, int spin)
{
    for (int i = 0; i < count; i++) {
        const int a = v + step * i + offset;
        create_dart(side, g.x, g.y, angle_x(a, speed), angle_y(a, speed), v, colour, spin);
    }
}

void fire_dart_rings(int side, Enemy& e, Point g)
{
    const int t = random_sign(1);
    const int v = random_below(ANGLE_FULL_TURN);
    // From one random base angle v: four darts 256 units apart at speed 3000, four at 1000 turned
    // 128 and spinning the other way, then eight at 2000, 128 apart and turned 64.
    dart_ring(side, g, 4, 256, 0, 3000, 2, v, t);
    dart_ring(side, g, 4, 256, 128, 1000, 2, v, -t);
    dart_ring(side, g, 8, 128, 64, 2000, 1, v, t);
    e.fire_timer = DART_RINGS_RELOAD.ticks();
    play_effect_volume(side, SND_TONE, 1800, LOUD, e.x);
}

void fire_arrow_ring(int side, int slot, Point g)
{
    Enemy& e = enemies[side][slot];
    const int b = angle_to_player(side, slot);
    for (int i = 0; i < 8; i++) {
        // The eight arrows stand round the gun 50000 out, spaced 128 units from the ship's
        // bearing, yet each one flies along that same bearing b.
        const Point at = point_along(g.x, g.y, b + 128 * i, 50000);
        create_arrow(side, at.x, at.y, b, 2);
    }
    e.fire_timer = ARROW_RING_RELOAD.ticks();
    play_effect_volume(side, SND_TONE, 2200, LOUD, e.x);
}

void fire_dart_stream(int side, Enemy& e, Point g)
{
    const int v = random_below(ANGLE_FULL_TURN);
    const int spin = random_sign(1);
    create_dart(side, g.x, g.y, angle_x(v, 3000), angle_y(v, 3000), v, 0, spin);
    e.fire_timer = DART_STREAM_RELOAD.ticks();
    play_effect_volume(side, SND_TAP, 2200, 80, e.x);
}

// The main gun sits just above the body's centre.
void fire_main_gun(int side, int slot)
{
    Enemy& e = enemies[side][slot];
    // A silent main gun does not count down, so its fire_timer holds its value until a pattern is
    // set.
    if (boss.pattern == MAIN_GUN_SILENT)
        return;
    e.fire_timer--;
    if (e.fire_timer > 0)
        return;
    const Point g{e.x, e.y - GUN_RAISE};
    switch (static_cast<MainGunPattern>(boss.pattern)) {
    case MAIN_GUN_SILENT:
        break;
    case MAIN_GUN_DART_RINGS:
        fire_dart_rings(side, e, g);
        break;
    case MAIN_GUN_ARROW_RING:
        fire_arrow_ring(side, slot, g);
        break;
    case MAIN_GUN_DART_STREAM:
        fire_dart_stream(side, e, g);
        break;
    }
}

Point satellite(const Enemy& e, int k)
{
    // Each satellite stands SATELLITE_REACH from the body along its own orbit angle, so it follows
    // both the body's movement and the orbit.
    return point_along(e.x, e.y, satellite_angle(k), SATELLITE_REACH);
}

// The satellites' shots appear in the other playfield at the places the
// satellites hold in this one; their sounds stay on the boss's side.
void fire_satellites(int side, const Enemy& e)
{
    if (boss.ring_pattern == SATELLITES_SILENT)
        return;
    boss.attack_timer--;
    if (boss.attack_timer > 0)
        return;
    const int across = boss.other_side;
    switch (static_cast<SatellitePattern>(boss.ring_pattern)) {
    case SATELLITES_SILENT:
        break;
    case SATELLITE_ARROWS:
        for (int k = 0; k < SATELLITES; k++) {
            const Point at = satellite(e, k);
            // Each arrow heads along the full turn minus its satellite's angle, so the three
            // arrows fan out as the satellites' directions reflected.
            create_arrow(across, at.x, at.y, ANGLE_FULL_TURN - satellite_angle(k), k);
        }
        boss.attack_timer = SATELLITE_ARROWS_RELOAD.ticks();
        play_effect_volume(side, SND_POP, 1500, 100, e.x);
        break;
    case SATELLITE_ARROW_CROSSES:
        for (int k = 0; k < SATELLITES; k++) {
            const Point at = satellite(e, k);
            for (int i = 0; i < 4; i++)
                create_arrow(across, at.x, at.y, 256 * i + ANGLE_FULL_TURN - satellite_angle(k), k);
        }
        boss.attack_timer = ARROW_CROSSES_RELOAD.ticks();
        play_effect_volume(side, SND_TAP, 2000, 70, e.x);
        break;
    case SATELLITE_BALL_RING: {
        // Only one satellite, picked at random, fires the sixteen balls, spaced 64 units apart.
        const int k = random_below(SATELLITES);
        const Point at = satellite(e, k);
        for (int i = 0; i < 16; i++) {
            const int a = 64 * i;
            create_ball(across, at.x, at.y, angle_x(a, 3000), angle_y(a, 3000), a, k);
        }
        boss.attack_timer = BALL_RING_RELOAD.ticks();
        play_effect_volume(side, SND_TAP, 2200, 90, e.x);
        break;
    }
    }
}

// The satellites' speed swings between -8 and 8, its pull changing
// direction every 256 ticks.
void turn_satellites()
{
    boss.orbit_angle = (boss.orbit_angle + boss.orbit_speed) & ANGLE_MASK;
    // The angle advances by the old speed before the speed changes. For example, if orbit_accel is
    // 1, the speed climbs from -8 to 8 over 16 ticks and then holds at the clamp.
    boss.orbit_speed = std::clamp(boss.orbit_speed + boss.orbit_accel, -ORBIT_FASTEST, ORBIT_FASTEST);
    if (game.tick_count == 0)
        boss.orbit_accel = -boss.orbit_accel;
}

} // namespace

void run_orbit_boss(int side, int slot)
{
    // Once the shared boss record is inactive, the body removes itself on its next tick.
    if (!boss.boss_active) {
        remove_enemy(side, slot);
        return;
    }
    Enemy& e = enemies[side][slot];
    move_enemy(side, slot);
    wobble(e);
    move_orbit_boss(side, slot);
    // Pattern changes only run once a main pattern is set, which happens when the pause ends.
    if (boss.pattern > MAIN_GUN_SILENT)
        change_patterns(e);
    fire_main_gun(side, slot);
    fire_satellites(side, e);
    turn_satellites();
}

void orbit_death()
{
    const int s = boss.side;
    const Enemy& body = enemies[s][boss.slot[0]];
    play_effect(s, SND_BLIP2, 400, body.x);
    disc_bloom(s, body.x, body.y);
    add_score(enemy_types[BOSS_ORBIT].score);
    remove_enemy(s, boss.slot[0]);
    boss.boss_active = 0;
}
