#include "enemies/core_boss.h"

#include "core/angles.h"
#include "core/game_state.h"
#include "core/random.h"
#include "enemies/boss_behaviours.h"
#include "enemies/boss_movement.h"
#include "enemies/boss_state.h"
#include "enemies/enemies.h"
#include "enemies/enemy_movement.h"
#include "projectiles/clouds.h"
#include "projectiles/enemy_bullets.h"
#include "sound/effects.h"

// The final boss of stage 1 fights in both playfields at once. It descends,
// unfolds its turrets, then sweeps from side to side or circles; once half
// its hit points are gone it returns to the middle between those phases to
// sweep four beams across one playfield. Its two bodies fire rotating
// patterns, one pattern per movement phase.

namespace {

enum CorePattern : int32_t {
    CORE_HOLDING_FIRE = 0,
    // Rings of six large orbs, the two bodies in turn.
    CORE_ORB_RINGS = 1,
    // A hail of single spinners from a random body and barrel.
    CORE_SPINNER_HAIL = 2,
    // Both bodies fire one spinner each, their barrels stepping round.
    CORE_SPINNER_WEAVE = 3,
    // Three-way spinners whose curl slackens, seven volleys a body.
    CORE_SPINNER_TRIADS = 4,
};
constexpr int CORE_PATTERNS = 4;

constexpr int BODY_TURN = 4;
constexpr int FIRST_ATTACK_DELAY = 50;
constexpr int TRIAD_FIRST_STEP = 10;
constexpr int TRIAD_STEPS = 7;
constexpr int WEAVE_LAST_STEP = 7;
constexpr int BARREL_STEP = 128;
constexpr Reload LARGE_ORBS_RELOAD{18, 2};
constexpr Reload SPINNER_HAIL_RELOAD{3, 1};
constexpr Reload SPINNER_WEAVE_RELOAD{4, 1};
constexpr Reload SPINNER_TRIADS_RELOAD{6, 1};
constexpr int GUN_DROP = 7000;
constexpr int MUZZLE = 9000;
constexpr int GUN_VOLUME = 120;

constexpr int DESCENT_BRAKE_FROM_Y = 100000;
constexpr int FULLY_UNFOLDED = 60;
constexpr int UNFOLD_STEP = 2;
constexpr int FIRST_SWEEP_TURNS = 4;

// The side-to-side sweeps turn back past these columns, inside this band.
constexpr int SWEEP_LEFT_TURN = 90000;
constexpr int SWEEP_RIGHT_TURN = 230000;
constexpr int SWEEP_TOP = 60000;
constexpr int SWEEP_BOTTOM = 170000;
constexpr int SWEEP_PUSH = 250;
constexpr int SWEEP_LIFT = 200;
constexpr int SWEEP_BRAKE = 850;
constexpr int SWEEP_WOBBLE = 8;

// Circling goes round this centre.
constexpr int CIRCLE_X = PLAYFIELD_CENTRE_X;
constexpr int CIRCLE_Y = 100000;
constexpr int CIRCLE_PUSH_X = 200;
constexpr int CIRCLE_PUSH_Y = 160;
constexpr int CIRCLE_BRAKE = 970;
constexpr int CIRCLE_WOBBLE = 32;

// The beam phases hold the boss in this box in the middle.
constexpr int MIDDLE_LEFT = 150000;
constexpr int MIDDLE_RIGHT = 170000;
constexpr int MIDDLE_TOP = 110000;
constexpr int MIDDLE_BOTTOM = 130000;
constexpr int MIDDLE_PUSH = 200;
constexpr int MIDDLE_BRAKE = 950;
constexpr int BEAM_BRAKE = 900;
constexpr int BEAM_WOBBLE = 4;

Enemy& body_on(int side)
{
    return enemies[side][boss.slot[side]];
}

void set_core_pattern(int p)
{
    boss.pattern = p;
    boss.attack_timer = FIRST_ATTACK_DELAY;
    boss.alternate = 0;
    boss.gun_step = p == CORE_SPINNER_TRIADS ? TRIAD_FIRST_STEP : 0;
}

void choose_core_pattern()
{
    set_core_pattern(1 + random_below_except(CORE_PATTERNS, boss.pattern - 1));
}

// The caller sets the number of turns.
void start_side_sweeps()
{
    boss.phase = CORE_SIDE_SWEEPS;
    boss.sweep_dir = random_sign(1);
}

// After half its hit points, every phase but the beams leads back to the
// middle for them.
void choose_core_phase()
{
    if (boss.sweep_timer > 0)
        boss.sweep_timer = 0;
    if (boss.phase != CORE_BEAM_SWEEPS && boss.hp <= boss.max_hp / 2) {
        boss.phase = CORE_TO_THE_MIDDLE;
        boss.counter = 150 + random_below(100);
        return;
    }
    const bool from_circles_or_beams = boss.phase == CORE_CIRCLING || boss.phase == CORE_COUNTER_CIRCLING
                                       || boss.phase == CORE_BEAM_SWEEPS;
    if (from_circles_or_beams && random_below(2) == 0) {
        start_side_sweeps();
        boss.counter = 3 + random_below(3);
        return;
    }
    if (boss.phase == CORE_COUNTER_CIRCLING)
        boss.phase = CORE_CIRCLING;
    else if (boss.phase == CORE_CIRCLING)
        boss.phase = CORE_COUNTER_CIRCLING;
    else
        boss.phase = random_below(2) == 0 ? CORE_COUNTER_CIRCLING : CORE_CIRCLING;
    boss.counter = 500 + random_below(500);
}

void next_phase_and_pattern()
{
    choose_core_phase();
    choose_core_pattern();
}

void sweep_side_to_side(Enemy& e)
{
    boss.wobble += SWEEP_WOBBLE;
    if (e.y < SWEEP_TOP)
        e.y_speed += SWEEP_LIFT;
    if (e.y > SWEEP_BOTTOM)
        e.y_speed -= SWEEP_LIFT;
    e.x_speed += boss.sweep_dir * SWEEP_PUSH;
    scale_speed(0, boss.slot[0], SWEEP_BRAKE);
    const bool turned_back = boss.sweep_dir < 0 ? e.x < SWEEP_LEFT_TURN : e.x > SWEEP_RIGHT_TURN;
    if (turned_back) {
        boss.sweep_dir = -boss.sweep_dir;
        boss.counter--;
    }
    if (boss.counter == 0)
        next_phase_and_pattern();
}

// Each quadrant round the centre pushes the boss on into the next one
// (the centre's own column and row count as right and below).
void circle_clockwise(Enemy& e)
{
    const bool left = e.x < CIRCLE_X;
    const bool above = e.y < CIRCLE_Y;
    if (left && above)
        e.x_speed += CIRCLE_PUSH_X;
    else if (above)
        e.y_speed += CIRCLE_PUSH_Y;
    else if (!left)
        e.x_speed -= CIRCLE_PUSH_X;
    else
        e.y_speed -= CIRCLE_PUSH_Y;
}

void circle_anticlockwise(Enemy& e)
{
    const bool left = e.x < CIRCLE_X;
    const bool above = e.y < CIRCLE_Y;
    if (left && above)
        e.y_speed += CIRCLE_PUSH_Y;
    else if (above)
        e.x_speed -= CIRCLE_PUSH_X;
    else if (!left)
        e.y_speed -= CIRCLE_PUSH_Y;
    else
        e.x_speed += CIRCLE_PUSH_X;
}

void go_round(Enemy& e, void (*push)(Enemy&))
{
    boss.wobble += CIRCLE_WOBBLE;
    push(e);
    scale_speed(0, boss.slot[0], CIRCLE_BRAKE);
    boss.counter--;
    if (boss.counter == 0)
        next_phase_and_pattern();
}

void head_for_the_middle(Enemy& e)
{
    boss.wobble += SWEEP_WOBBLE;
    if (e.y < MIDDLE_TOP)
        e.y_speed += MIDDLE_PUSH;
    if (e.y > MIDDLE_BOTTOM)
        e.y_speed -= MIDDLE_PUSH;
    if (e.x < MIDDLE_LEFT)
        e.x_speed += MIDDLE_PUSH;
    if (e.x > MIDDLE_RIGHT)
        e.x_speed -= MIDDLE_PUSH;
    if (e.x > MIDDLE_LEFT && e.x < MIDDLE_RIGHT && e.y > MIDDLE_TOP && e.y < MIDDLE_BOTTOM)
        boss.phase = CORE_BEAM_SWEEPS;
    scale_speed(0, boss.slot[0], MIDDLE_BRAKE);
}

// The beam phase lasts its count of ticks without a sweep running.
void hold_for_the_beams()
{
    boss.wobble += BEAM_WOBBLE;
    scale_speed(0, boss.slot[0], BEAM_BRAKE);
    if (boss.sweep_timer < 1)
        boss.counter--;
    if (boss.counter < 1) {
        boss.turret_mode_timer = 1;
        next_phase_and_pattern();
    }
}

void move_core_boss(Enemy& e)
{
    switch (static_cast<CorePhase>(boss.phase)) {
    case CORE_DESCENT:
        if (sink_to_a_halt(0, boss.slot[0], DESCENT_BRAKE_FROM_Y))
            boss.phase = CORE_UNFOLDING;
        break;
    case CORE_UNFOLDING:
        if (boss.spread_x < FULLY_UNFOLDED)
            boss.spread_x += UNFOLD_STEP;
        else
            boss.spread_y += UNFOLD_STEP;
        if (boss.spread_y > FULLY_UNFOLDED - 1) {
            start_side_sweeps();
            boss.counter = FIRST_SWEEP_TURNS;
            set_core_pattern(CORE_ORB_RINGS);
        }
        break;
    case CORE_SIDE_SWEEPS:
        sweep_side_to_side(e);
        break;
    case CORE_CIRCLING:
        go_round(e, circle_clockwise);
        break;
    case CORE_COUNTER_CIRCLING:
        go_round(e, circle_anticlockwise);
        break;
    case CORE_TO_THE_MIDDLE:
        head_for_the_middle(e);
        break;
    case CORE_BEAM_SWEEPS:
        hold_for_the_beams();
        break;
    }
}

// A bullet from a body's centre gun along a, with a flash moving with it
// `flash_drop` below its start; -1 when the side's bullets are all in
// flight.
int fire_from_body(int side, EnemyBulletType type, int colour, int a, int speed, int flash_drop = 0)
{
    const Enemy& body = body_on(side);
    const Point at = point_along(body.x, body.y + GUN_DROP, a, MUZZLE);
    const int bullet = fire_along(side, type, colour, at.x, at.y, a, speed);
    if (bullet == -1)
        return -1;
    const EnemyBullet& b = enemy_bullets[side][bullet];
    const int life = 14 + random_below(5);
    create_cloud(side, CL_BURST, colour, at.x, at.y + flash_drop, b.x_speed, b.y_speed, life);
    return bullet;
}

void set_spin(int side, int bullet, int spin)
{
    if (bullet != -1)
        enemy_bullets[side][bullet].spin = spin;
}

// Spins turn one way on side 0 and the other on side 1.
int spin_for(int side, int spin)
{
    return side == 0 ? spin : -spin;
}

void fire_orb_rings()
{
    boss.attack_timer--;
    if (boss.attack_timer >= 1)
        return;
    const int side = boss.alternate;
    const Enemy& body = body_on(side);
    for (int i = 0; i < 6; i++)
        fire_from_body(side, EB_ORB_LARGE, 0, body.angle + BARREL_STEP * i, 3000);
    const int freq = 1400 + random_below(50);
    play_effect_volume(side, SND_SHOT, freq, GUN_VOLUME, body.x);
    boss.alternate = 1 - boss.alternate;
    boss.attack_timer = LARGE_ORBS_RELOAD.ticks();
}

void fire_spinner_hail()
{
    boss.attack_timer--;
    boss.alternate = random_below(2);
    if (boss.attack_timer >= 1)
        return;
    const int side = boss.alternate;
    const Enemy& body = body_on(side);
    const int barrel = random_below(8);
    const int bullet = fire_from_body(side, EB_SPINNER, 1, body.angle + BARREL_STEP * barrel, 3000);
    if (bullet != -1) {
        const int spin = 6 + random_below(10);
        set_spin(side, bullet, spin_for(side, spin));
    }
    const int freq = 1250 + random_below(50);
    play_effect_volume(side, SND_POP, freq, GUN_VOLUME, body.x);
    boss.attack_timer = SPINNER_HAIL_RELOAD.ticks();
}

void fire_spinner_weave()
{
    constexpr int WEAVE_SPIN = 6;
    constexpr int MIRROR = 1920;
    boss.attack_timer--;
    if (boss.attack_timer >= 1)
        return;
    const int left = fire_from_body(0, EB_SPINNER, 2, body_on(0).angle + BARREL_STEP * boss.gun_step, 2500, GUN_DROP);
    set_spin(0, left, WEAVE_SPIN);
    const int right = fire_from_body(1, EB_SPINNER, 2, MIRROR - BARREL_STEP * boss.gun_step - body_on(1).angle, 2500,
                                     GUN_DROP);
    set_spin(1, right, -WEAVE_SPIN);
    const int freq = 1500 + random_below(50);
    play_effect_volume(0, SND_POP, freq, GUN_VOLUME, body_on(0).x);
    boss.gun_step--;
    if (boss.gun_step < 0)
        boss.gun_step = WEAVE_LAST_STEP;
    boss.attack_timer = SPINNER_WEAVE_RELOAD.ticks();
}

void fire_spinner_triads()
{
    boss.attack_timer--;
    if (boss.attack_timer >= 1)
        return;
    const int side = boss.alternate;
    const Enemy& body = body_on(side);
    const int spin = spin_for(side, 2 * boss.gun_step + 6);
    for (int i = 0; i < 3; i++)
        set_spin(side, fire_from_body(side, EB_SPINNER, 0, body.angle + ANGLE_THIRD_TURN * i, 3000), spin);
    const int freq = 1000 + random_below(50);
    play_effect_volume(side, SND_POP, freq, GUN_VOLUME, body.x);
    boss.attack_timer = SPINNER_TRIADS_RELOAD.ticks();
    boss.gun_step--;
    if (boss.gun_step == 0) {
        boss.alternate = 1 - boss.alternate;
        boss.gun_step = TRIAD_STEPS;
    }
}

void fire_bodies()
{
    switch (static_cast<CorePattern>(boss.pattern)) {
    case CORE_HOLDING_FIRE:
        break;
    case CORE_ORB_RINGS:
        fire_orb_rings();
        break;
    case CORE_SPINNER_HAIL:
        fire_spinner_hail();
        break;
    case CORE_SPINNER_WEAVE:
        fire_spinner_weave();
        break;
    case CORE_SPINNER_TRIADS:
        fire_spinner_triads();
        break;
    }
}

} // namespace

void run_core_boss(int side, int slot)
{
    if (!boss.boss_active) {
        remove_enemy(side, slot);
        return;
    }
    Enemy& e = enemies[side][slot];
    e.angle = (e.angle + (side == 0 ? BODY_TURN : -BODY_TURN)) & ANGLE_MASK;
    if (side != 0) {
        const Enemy& leader = body_on(0);
        e.x = leader.x;
        e.y = leader.y;
        return;
    }
    if (boss.core_blast_timer >= 1) {
        core_death_tick();
        return;
    }
    move_core_boss(e);
    fire_bodies();
    move_enemy(side, slot);
    run_core_turrets();
    boss.wobble &= ANGLE_MASK;
}
