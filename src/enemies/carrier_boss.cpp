#include "core/angles.h"
#include "core/game_state.h"
#include "core/player_state.h"
#include "core/random.h"
#include "enemies/boss_behaviours.h"
#include "enemies/boss_movement.h"
#include "enemies/boss_state.h"
#include "enemies/enemies.h"
#include "enemies/enemy_damage.h"
#include "enemies/enemy_guns.h"
#include "enemies/enemy_movement.h"
#include "enemies/escort.h"
#include "projectiles/clouds.h"
#include "projectiles/enemy_bullets.h"
#include "sound/effects.h"

// The middle boss of stage 1: it sinks in, then drifts about the upper
// middle of its playfield. Two side guns fire embers at the ship, a turning
// centre gun fires one of three patterns, and escort fighters cross the
// other playfield.

namespace {

enum CarrierPhase : int32_t {
    CARRIER_ENTRY = 0,
    CARRIER_DRIFT = 1,
};

enum CarrierPattern : int32_t {
    // Six spinners round the turning gun, fast and slow in turn.
    CARRIER_SPINNERS = 0,
    // Three fans of three orbs a third of a turn apart.
    CARRIER_ORB_FANS = 1,
    // A stream of single orbs following the gun round.
    CARRIER_ORB_STREAM = 2,
};
constexpr int CARRIER_PATTERNS = 3;
constexpr Reload SIDE_GUNS_RELOAD{110, 20};
constexpr Reload SPINNERS_RELOAD{90, 12};
constexpr Reload ORB_FANS_RELOAD{80, 10};
constexpr Reload ORB_STREAM_RELOAD{6, 1};
constexpr Reload ESCORT_LAUNCH_GAP{50, 9};

constexpr int BRAKE_FROM_Y = 80000;
constexpr int DRIFT_KICK = 2500;

// The side guns sit either side of the centre, the centre gun below it.
constexpr int SIDE_GUN_X = 39000;
constexpr int GUN_DROP = 20000;
constexpr int MUZZLE = 5000;
constexpr int SPIN_STEP = 16;
constexpr int ENGINE_X = 41000;
constexpr int ENGINE_DROP = 47000;

constexpr int GUN_VOLUME = 150;
constexpr int POP_VOLUME = 200;
constexpr int DEATH_VOLUME = 120;

// The spinners leave a sixth of a turn apart, rounded up.
constexpr int SPINNER_SPACING = ANGLE_SIXTH_TURN + 1;

constexpr int ESCORT_LIMIT = 8;
constexpr int ESCORT_LEFT_START = -10000;
constexpr int ESCORT_RIGHT_START = 330000;

// Each engine smokes on two ticks in three.
void smoke_engines(int side, const Enemy& e)
{
    for (int engine : {-1, 1}) {
        if (random_below(3) == 0)
            continue;
        const int life = 15 + random_below(10);
        const int y_speed = 3000 + random_below(3000);
        const int x_speed = random_below(1001) - 500;
        const int inward = random_below(5000);
        create_cloud(side, CL_DRIFT, 0, e.x + engine * (ENGINE_X - inward), e.y + ENGINE_DROP, x_speed, y_speed,
                     life);
    }
}

void move_carrier(int side, int slot)
{
    switch (static_cast<CarrierPhase>(boss.phase)) {
    case CARRIER_ENTRY:
        if (sink_to_a_halt(side, slot, BRAKE_FROM_Y))
            boss.phase = CARRIER_DRIFT;
        break;
    case CARRIER_DRIFT:
        drift_about_upper_middle(side, slot, DRIFT_KICK);
        break;
    }
}

// An ember from each side gun along its aim, with a flash at the muzzle.
void fire_side_guns(int side, const Enemy& e)
{
    const int speed = 2700 + 300 * game.difficulty;
    for (int gun : {-1, 1}) {
        const Point at{e.x + gun * SIDE_GUN_X, e.y + GUN_DROP};
        fire_along(side, EB_EMBER, 2, at.x, at.y, gun < 0 ? boss.aim_left : boss.aim_right, speed);
        const int life = 15 + random_below(5);
        create_cloud(side, CL_BURST, 2, at.x, at.y, 0, 0, life);
    }
    boss.gun_timer = SIDE_GUNS_RELOAD.ticks();
    for (int gun : {-1, 1}) {
        const int freq = 600 + random_below(50);
        play_effect_volume(side, SND_SHOT, freq, GUN_VOLUME, e.x + gun * SIDE_GUN_X);
    }
}

// The centre gun's muzzle along angle a.
Point centre_muzzle(const Enemy& e, int a)
{
    return point_along(e.x, e.y + GUN_DROP, a, MUZZLE);
}

// A spinner from the centre gun with a standing flash; -1 when the side's
// bullets are all in flight.
int centre_spinner(int side, const Enemy& e, int a, int colour, int speed, int spin)
{
    const Point at = centre_muzzle(e, a);
    const int bullet = create_enemy_bullet(side, EB_SPINNER, colour, at.x, at.y, angle_x(a, speed),
                                           angle_y(a, speed), 0);
    if (bullet == -1)
        return -1;
    const int life = 12 + random_below(4);
    create_cloud(side, CL_BURST, colour, at.x, at.y, 0, 0, life);
    enemy_bullets[side][bullet].spin = spin;
    return bullet;
}

void fire_spinners(int side, const Enemy& e, int s)
{
    constexpr int PAIRS = 3;
    const int freq = 1400 + random_below(150);
    play_effect_volume(side, SND_BLAST, freq, GUN_VOLUME, e.x);
    int w = boss.spin_angle;
    for (int pair = 0; pair < PAIRS; pair++) {
        if (centre_spinner(side, e, w, 2, 2000, s) == -1)
            continue;
        w += SPINNER_SPACING;
        s = -s;
        if (centre_spinner(side, e, w, 0, 800, s) != -1) {
            w += SPINNER_SPACING;
            s = -s;
        }
    }
    boss.attack_timer = SPINNERS_RELOAD.ticks();
}

void fire_orb_fans(int side, const Enemy& e)
{
    const int freq = 1600 + random_below(150);
    play_effect_volume(side, SND_BLAST, freq, GUN_VOLUME, e.x);
    for (int fan = 0; fan < 3; fan++) {
        const int a = boss.spin_angle + ANGLE_THIRD_TURN * fan;
        const Point at = centre_muzzle(e, a);
        for (int speed : {2000, 1500, 1000})
            fire_along(side, EB_ORB, 1, at.x, at.y, a, speed);
        const int life = 25 + random_below(4);
        create_cloud(side, CL_BURST, 1, at.x, at.y, angle_x(a, 2000), angle_y(a, 2000), life);
    }
    boss.attack_timer = ORB_FANS_RELOAD.ticks();
}

void fire_orb_stream(int side, const Enemy& e)
{
    play_effect_volume(side, SND_POP, 800, POP_VOLUME, e.x);
    const int a = boss.spin_angle;
    const Point at = centre_muzzle(e, a);
    fire_along(side, EB_ORB, 0, at.x, at.y, a, 2000);
    const int life = 12 + random_below(4);
    create_cloud(side, CL_BURST, 0, at.x, at.y, angle_x(a, 2000), angle_y(a, 2000), life);
    boss.attack_timer = ORB_STREAM_RELOAD.ticks();
}

// The centre gun keeps a pattern for 350 to 449 ticks and never picks the
// same one twice running.
void change_pattern()
{
    boss.pattern_timer--;
    if (boss.pattern_timer != 0)
        return;
    boss.pattern = random_below_except(CARRIER_PATTERNS, boss.pattern);
    boss.pattern_timer = 350 + random_below(100);
}

void fire_centre_gun(int side, const Enemy& e, int spin)
{
    switch (static_cast<CarrierPattern>(boss.pattern)) {
    case CARRIER_SPINNERS:
        fire_spinners(side, e, spin);
        break;
    case CARRIER_ORB_FANS:
        fire_orb_fans(side, e);
        break;
    case CARRIER_ORB_STREAM:
        fire_orb_stream(side, e);
        break;
    }
}

} // namespace

void run_carrier_boss(int side, int slot)
{
    if (!boss.boss_active) {
        remove_enemy(side, slot);
        return;
    }
    Enemy& e = enemies[side][slot];
    move_enemy(side, slot);
    smoke_engines(side, e);
    move_carrier(side, slot);
    boss.aim_left = angle_between(e.x - SIDE_GUN_X, e.y, player.x, player.y);
    boss.aim_right = angle_between(e.x + SIDE_GUN_X, e.y, player.x, player.y);
    boss.spin_angle = (boss.spin_angle + (side == 0 ? SPIN_STEP : -SPIN_STEP)) & ANGLE_MASK;

    boss.launch_timer--;
    if (boss.launch_timer < 1)
        launch_escort();
    boss.gun_timer--;
    if (boss.gun_timer < 1)
        fire_side_guns(side, e);

    boss.attack_timer--;
    const int spin = random_sign(10);
    change_pattern();
    if (boss.attack_timer < 1)
        fire_centre_gun(side, e, spin);
}

void launch_escort()
{
    // With too many escorts across the seam the launch waits, trying again
    // every tick.
    if (count_enemies(boss.other_side, ENEMY_ESCORT) > ESCORT_LIMIT)
        return;
    const bool from_right = random_below(2) != 0;
    const int start_y = 120000 + random_below(150000);
    const int slot = create_enemy(boss.other_side, ENEMY_ESCORT, from_right ? ESCORT_RIGHT_START : ESCORT_LEFT_START,
                                  start_y, 0, 0, 0);
    if (slot != -1) {
        Enemy& escort = enemies[boss.other_side][slot];
        escort_colours(escort) = random_below(ESCORT_COLOUR_SETS);
        const int speed = 2000 + random_below(1000);
        escort.x_speed = from_right ? -speed : speed;
        escort.y_speed = 0;
        escort.fire_timer = escort_first_shot_delay();
    }
    boss.launch_timer = ESCORT_LAUNCH_GAP.ticks();
}

void carrier_death()
{
    const int s = boss.side;
    const Enemy& body = enemies[s][boss.slot[0]];
    const int x = body.x;
    const int y = body.y;

    const int high = 1000 + random_below(350);
    play_effect_volume(s, SND_BIGBANG, high, DEATH_VOLUME, x);
    const int low = 400 + random_below(150);
    play_effect_volume(s, SND_BIGBANG, low, DEATH_VOLUME, x);

    // Rings over the hull and both side guns, bursts flung out all round,
    // and fire along both wings.
    create_cloud(s, CL_BIG_RING, 2, x, y, 0, 0, 50);
    create_cloud(s, CL_BIG_RING, 0, x - SIDE_GUN_X, y + GUN_DROP, 0, 0, 40);
    create_cloud(s, CL_BIG_RING, 0, x + SIDE_GUN_X, y + GUN_DROP, 0, 0, 40);
    auto flung = [&](int variant, int a, int speed, int life) {
        const Point at = point_along(x, y, a, 9000);
        create_cloud(s, CL_BURST, variant, at.x, at.y, angle_x(a, speed), angle_y(a, speed), life);
    };
    for (int i = 0; i < 4; i++) {
        flung(0, 256 * i + 128, 3000, 36);
        flung(2, 256 * i, 1500, 36);
    }
    for (int i = 0; i < 8; i++)
        flung(1, 128 * i + 64, 2300, 30);
    create_cloud(s, CL_BURST, 0, x, y, 0, 0, 40);
    for (int i = 0; i < 4; i++) {
        const int along = 30000 + 10000 * i;
        const int down = GUN_DROP + 5000 * i;
        const int left_life = 40 + random_below(10);
        create_cloud(s, CL_BURST, 0, x - along, y + down, 0, 0, left_life);
        const int right_life = 40 + random_below(10);
        create_cloud(s, CL_BURST, 0, x + along, y + down, 0, 0, right_life);
    }

    add_score(enemy_types[BOSS_CARRIER].score);
    remove_enemy(s, boss.slot[0]);
    boss.boss_active = 0;
}
