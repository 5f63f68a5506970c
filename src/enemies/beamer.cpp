/*
 * Runs a beamer through four phases kept in its step field, with step_timer timing each one.
 * run_beamer dispatches every tick: entry falls straight down, aiming opens the arms, brightens
 * the glow and turns towards the ship, firing lays a fresh short-lived beam segment each tick
 * while tracking slowly, and leaving closes up and sinks. enter_beamer sets the entry speed and
 * timer before the first run, and start_beamer zeroes the opening and glow. explode_beamer draws
 * the death blast.
 */
#include "enemies/beamer.h"

#include "core/angles.h"
#include "core/game_state.h"
#include "core/player_state.h"
#include "core/random.h"
#include "enemies/enemy_explosions.h"
#include "enemies/enemy_guns.h"
#include "enemies/enemy_movement.h"
#include "projectiles/enemy_bullets.h"
#include "sound/effects.h"

namespace {

// enter_beamer sets step to the plain 0, so BEAMER_ENTRY must stay 0.
enum BeamerPhase : int32_t {
    BEAMER_ENTRY = 0,
    BEAMER_AIMING = 1,
    BEAMER_FIRING = 2,
    BEAMER_LEAVING = 3,
};

// Beamers fly their entry straight down for their first phase, each of
// a wave for a time of its own.
constexpr int ENTRY_SPEED = 2000;
constexpr int FIRST_PHASE = 50;
constexpr int FIRST_PHASE_SPREAD = 30;
constexpr int AIMING_TICKS = 100;
// The beam's countdown: it charges quickly down to CHARGED, then burns.
constexpr int BEAM_TICKS = 300;
constexpr int BEAM_CHARGED = 180;
constexpr int BEAM_CHARGE_RATE = 3;
constexpr int LEAVING_TICKS = 500;
constexpr int WIDEST_OPENING = 60;
constexpr int BRIGHTEST_GLOW = 5;
constexpr int GLOW_STEP_TICKS = 5;
constexpr int BRAKE = 950;
// Each beam segment lives one tick; the beamer makes a fresh one every tick.
constexpr int BEAM_SEGMENT_LIFE = 2;

// Easy beamers do not aim; the others turn faster on hard.
int aiming_step()
{
    // A step of 0 skips steer_towards altogether, so an easy beamer keeps its heading while
    // aiming.
    constexpr int steps[DIFFICULTY_COUNT] = {0, 4, 6};
    return steps[game.difficulty];
}

void open_and_aim(int side, int slot)
{
    Enemy& e = enemies[side][slot];
    scale_speed(side, slot, BRAKE);
    move_enemy(side, slot);
    if (beamer_opening(e) < WIDEST_OPENING)
        beamer_opening(e)++;
    if (aiming_step() > 0)
        steer_towards(side, slot, player.x, player.y, aiming_step());
    e.step_timer--;
    // With AIMING_TICKS at 100 the glow steps up at 95, 90, 85, 80 and 75, reaching BRIGHTEST_GLOW
    // a quarter of the way through aiming.
    if (e.step_timer % GLOW_STEP_TICKS == 0 && beamer_glow(e) < BRIGHTEST_GLOW)
        beamer_glow(e)++;
    if (e.step_timer < 1) {
        e.step = BEAMER_FIRING;
        e.step_timer = BEAM_TICKS;
        const int freq = 700 + random_below(50);
        play_effect_volume(side, SND_BEAM1, freq, 200, e.x);
    }
}

void fire_beam(int side, int slot)
{
    Enemy& e = enemies[side][slot];
    // The segment starts 4000 along the reverse of the heading and is then fired along the heading
    // itself.
    const Point at = point_along(e.x, e.y, e.angle + ANGLE_HALF_TURN, 4000);
    const int beam = fire_along(side, EB_BEAM, 0, at.x, at.y, e.angle, 4000);
    // Firing keeps tracking the ship at a step of 1 on every difficulty, easy included.
    steer_towards(side, slot, player.x, player.y, 1);
    if (beam != -1) {
        EnemyBullet& b = enemy_bullets[side][beam];
        b.timer = BEAM_SEGMENT_LIFE;
        // The beam's look follows the countdown: charging, burning, fading.
        b.colour = e.step_timer;
        b.age = 0;
    }
    // Trace from 300: steps of 3 take 39 ticks to reach 183. Since 183 minus 3 is not above 180,
    // it then drops by 1 for 183 more ticks, giving 222 ticks of firing in all.
    if (e.step_timer - BEAM_CHARGE_RATE > BEAM_CHARGED)
        e.step_timer -= BEAM_CHARGE_RATE;
    else
        e.step_timer--;
    if (e.step_timer < 1) {
        e.step = BEAMER_LEAVING;
        // Stops dead, so that sink_away's acceleration starts the fall from rest.
        e.x_speed = 0;
        e.y_speed = 0;
        e.step_timer = LEAVING_TICKS;
    }
}

// Closes up and sinks out ever faster through the bottom edge.
void sink_away(int side, int slot)
{
    Enemy& e = enemies[side][slot];
    if (beamer_opening(e) > 0)
        beamer_opening(e)--;
    e.step_timer--;
    if (e.step_timer % GLOW_STEP_TICKS == 0 && beamer_glow(e) > 0)
        beamer_glow(e)--;
    // Nothing here changes step, so the beamer stays in this phase; step_timer only paces the
    // dimming glow.
    e.y_speed += enemy_types[e.type].sink_accel;
    scale_speed(side, slot, BRAKE);
    move_enemy(side, slot);
}

void blast(const Blast& b)
{
    b.big_bang(1000, 300);
    b.cloud(CL_BIG_RING, 0, 50);
    b.cloud(CL_BURST, 0, 45 + random_below(7));
    struct Streak {
        int dx, dy, angle;
    };
    // Each streak starts 5000 out on one diagonal and flies along its listed angle at speed 6000.
    constexpr Streak streaks[] = {{5000, -5000, -128}, {5000, 5000, 128}, {-5000, 5000, 384}, {-5000, -5000, -384}};
    for (const Streak& s : streaks) {
        const int life = 15 + random_below(7);
        create_cloud(b.side, CL_STREAK, 0, b.x + s.dx, b.y + s.dy, angle_x(s.angle, 6000), angle_y(s.angle, 6000),
                     life);
    }
}

} // namespace

void start_beamer(Enemy& e)
{
    beamer_opening(e) = 0;
    beamer_glow(e) = 0;
}

void enter_beamer(Enemy& e, const EnemyEntry&)
{
    e.x_speed = 0;
    e.y_speed = ENTRY_SPEED;
    e.step_timer = FIRST_PHASE + random_below(FIRST_PHASE_SPREAD);
    e.step = 0;
}

void run_beamer(int side, int slot)
{
    Enemy& e = enemies[side][slot];
    switch (static_cast<BeamerPhase>(e.step)) {
    case BEAMER_ENTRY:
        // The timer is checked before it counts down, so a beamer starting at 50 moves for 50
        // ticks and switches on the 51st without moving.
        if (e.step_timer < 1) {
            e.step = BEAMER_AIMING;
            e.step_timer = AIMING_TICKS;
        } else {
            e.step_timer--;
            move_enemy(side, slot);
        }
        break;
    case BEAMER_AIMING:
        open_and_aim(side, slot);
        break;
    case BEAMER_FIRING:
        fire_beam(side, slot);
        break;
    case BEAMER_LEAVING:
        sink_away(side, slot);
        break;
    }
}

void explode_beamer(int side, const Enemy& e)
{
    blast({side, e.x, e.y});
}
