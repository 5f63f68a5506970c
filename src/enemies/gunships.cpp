#include "core/angles.h"
#include "core/game_state.h"
#include "core/player_state.h"
#include "core/random.h"
#include "enemies/enemies.h"
#include "enemies/enemy_behaviours.h"
#include "enemies/enemy_guns.h"
#include "enemies/enemy_movement.h"
#include "projectiles/clouds.h"
#include "sound/effects.h"

namespace {

enum GunshipPhase : int32_t {
    GUNSHIP_ENTRY = 0,
    GUNSHIP_HOVER = 1,
    GUNSHIP_LEAVING = 2,
};

// Gunships fly their entry fast, straight down, for their first phase.
constexpr int ENTRY_SPEED = 3000;
constexpr int FIRST_PHASE = 30;
constexpr int HOVER_TICKS = 250;
constexpr int HOVER_BRAKE = 970;
constexpr int CLIMB_BRAKE = 950;
constexpr int BLAST_VOLUME = 150;
// The pods open once this many hover ticks are left and close over the
// last few.
constexpr int OPENING_START = 199;

// Nine orbs scattered round the ship's direction, from under the nose.
void fire_scatter(int side, int slot)
{
    Enemy& e = enemies[side][slot];
    constexpr int NOSE = 15000;
    const int b = angle_to_player(side, slot);
    for (int i = 0; i < 9; i++) {
        int t = b + random_below(64);
        t -= random_below(64);
        const int speed = 3000 + random_below(2000);
        fire_along(side, EB_ORB, 1, e.x, e.y + NOSE, t, speed);
    }
    create_cloud(side, CL_RING, 1, e.x, e.y + NOSE, 0, 0, 20);
    e.fire_timer = 150 - 20 * game.difficulty;
    const int freq = 1100 + random_below(50);
    play_effect_volume(side, SND_BLAST, freq, BLAST_VOLUME, e.x);
}

// A burst is a fireball along the heading, then three twin volleys at
// where the ship was when the burst began.
void fire_twin(int side, int slot)
{
    Enemy& e = enemies[side][slot];
    constexpr int VOLLEYS = 3;
    constexpr int NOSE = 15000;
    constexpr int AIM_DISTANCE = 100000;
    constexpr int GUN_OFFSET = 33000;
    if (e.burst_count == VOLLEYS) {
        const Point nose = point_along(e.x, e.y, e.angle, NOSE);
        fire_along(side, EB_FIREBALL, 0, nose.x, nose.y, e.angle, 4000);
        const int life = 20 + random_below(5);
        create_cloud(side, CL_BURST, 0, nose.x, nose.y, 0, 0, life);
        const int g = angle_to_player(side, slot);
        const Point aim = point_along(e.x, e.y, g, AIM_DISTANCE);
        e.path_x[0] = aim.x;
        e.path_y[0] = aim.y;
        const int freq = 1100 + random_below(50);
        play_effect_volume(side, SND_BLAST, freq, BLAST_VOLUME, e.x);
    }
    for (int gun_x : {e.x - GUN_OFFSET, e.x + GUN_OFFSET}) {
        const int a = angle_between(gun_x, e.y, e.path_x[0], e.path_y[0]);
        fire_along(side, EB_ORB, 0, gun_x, e.y, a, 4000);
        const int life = 15 + random_below(5);
        create_cloud(side, CL_BURST, 0, gun_x, e.y, 0, 0, life);
    }
    const int freq = 1800 + random_below(50);
    play_effect_volume(side, SND_ZAP, freq, 30, e.x);
    e.burst_count--;
    e.fire_timer = 12 - 2 * game.difficulty;
    if (e.burst_count == 0) {
        e.burst_count = VOLLEYS;
        e.fire_timer = 120 - 10 * game.difficulty;
    }
}

// One ember at the ship.
struct PodGun {
    int speed, colour, interval, freq;
};
constexpr PodGun pod_gun{3500, 0, 60, 600};
constexpr PodGun big_pod_gun{4000, 1, 50, 800};

void fire_pod(int side, int slot, const PodGun& gun)
{
    Enemy& e = enemies[side][slot];
    const int b = angle_to_player(side, slot);
    fire_along(side, EB_EMBER, gun.colour, e.x, e.y, b, gun.speed);
    const int life = 20 + random_below(5);
    create_cloud(side, CL_BURST, gun.colour, e.x, e.y, 0, 0, life);
    e.fire_timer = gun.interval - 10 * game.difficulty;
    const int freq = gun.freq + random_below(50);
    play_effect_volume(side, SND_SHOT, freq, BLAST_VOLUME, e.x);
}

// Three rings of orbs in turn: five huge, eight large, twelve small.
void fire_heavy(int side, int slot)
{
    Enemy& e = enemies[side][slot];
    struct Ring {
        EnemyBulletType type;
        int count;
        int colour;
        int speed;
        int pause;
        int next;
        int freq;
    };
    const Ring rings[3] = {
        {EB_ORB_HUGE, 5, 2, 2500, 15, 1, 1800},
        {EB_ORB_LARGE, 8, 1, 3000, 15, 2, 1500},
        {EB_ORB, 12, 0, 3500, 80 - 15 * game.difficulty, 0, 1200},
    };
    const Ring& ring = rings[e.aux2 == 1 || e.aux2 == 2 ? e.aux2 : 0];
    const int b = angle_to_player(side, slot) + ANGLE_HALF_TURN;
    for (int i = 0; i < ring.count; i++)
        fire_along(side, ring.type, ring.colour, e.x, e.y, b + ANGLE_FULL_TURN * i / ring.count, ring.speed);
    create_cloud(side, CL_BURST, ring.colour, e.x, e.y, 0, 0, 20);
    e.fire_timer = ring.pause;
    e.aux2 = ring.next;
    const int freq = ring.freq + random_below(50);
    play_effect_volume(side, SND_BLAST, freq, 100, e.x);
}

// The pods open their shells partway through the hover, one step a tick
// for `shell_ticks` ticks, holding their fire meanwhile, and close them
// over the hover's last `shell_ticks` ticks.
void work_shell(Enemy& e, int ticks_left, int shell_ticks)
{
    if (ticks_left < shell_ticks) {
        e.aux1--;
    } else if (ticks_left <= OPENING_START && e.aux1 < shell_ticks) {
        e.aux1++;
        e.fire_timer++;
    }
}

// What sets one gunship type apart: its volley, and what it does between
// volleys while it hovers (turning, working its shell), if anything.
struct GunshipPattern {
    void (*fire)(int side, int slot);
    void (*hover_work)(int side, int slot, int ticks_left);
};

void hover(int side, int slot, const GunshipPattern& pattern)
{
    Enemy& e = enemies[side][slot];
    scale_speed(side, slot, HOVER_BRAKE);
    move_enemy(side, slot);
    const int ticks_left = e.step_timer - 1;
    e.step_timer = ticks_left;
    if (pattern.hover_work)
        pattern.hover_work(side, slot, ticks_left);

    if (e.fire_timer >= 1)
        e.fire_timer--;
    else
        pattern.fire(side, slot);
    if (e.step_timer < 1) {
        e.step = GUNSHIP_LEAVING;
        e.x_speed = 0;
        e.y_speed = 0;
    }
}

void run_gunship(int side, int slot, const GunshipPattern& pattern)
{
    Enemy& e = enemies[side][slot];
    switch (static_cast<GunshipPhase>(e.step)) {
    case GUNSHIP_ENTRY:
        if (e.step_timer < 1) {
            e.step = GUNSHIP_HOVER;
            e.step_timer = HOVER_TICKS;
        } else {
            e.step_timer--;
            move_enemy(side, slot);
        }
        break;
    case GUNSHIP_HOVER:
        hover(side, slot, pattern);
        break;
    case GUNSHIP_LEAVING:
        // Climbs out ever faster through the top edge.
        e.y_speed -= enemy_types[e.type].speed;
        scale_speed(side, slot, CLIMB_BRAKE);
        move_enemy(side, slot);
        break;
    }
}

// The twin gunship turns to face the ship as it hovers.
void face_the_ship(int side, int slot, int)
{
    steer_towards(side, slot, player.x, player.y, enemy_types[enemies[side][slot].type].turn_rate);
}

void work_pod_shell(int side, int slot, int ticks_left)
{
    constexpr int POD_SHELL = 15;
    work_shell(enemies[side][slot], ticks_left, POD_SHELL);
}

void work_heavy_shell(int side, int slot, int ticks_left)
{
    constexpr int HEAVY_SHELL = 17;
    work_shell(enemies[side][slot], ticks_left, HEAVY_SHELL);
}

} // namespace

void enter_gunship(Enemy& e, const EnemyEntry&)
{
    e.x_speed = 0;
    e.y_speed = ENTRY_SPEED;
    e.step_timer = FIRST_PHASE;
}

void run_scatter_gunship(int side, int slot)
{
    run_gunship(side, slot, {fire_scatter, nullptr});
}

void run_twin_gunship(int side, int slot)
{
    run_gunship(side, slot, {fire_twin, face_the_ship});
}

void run_pod(int side, int slot)
{
    run_gunship(side, slot, {[](int s, int k) { fire_pod(s, k, pod_gun); }, work_pod_shell});
}

void run_big_pod(int side, int slot)
{
    run_gunship(side, slot, {[](int s, int k) { fire_pod(s, k, big_pod_gun); }, work_pod_shell});
}

void run_heavy_gunship(int side, int slot)
{
    run_gunship(side, slot, {fire_heavy, work_heavy_shell});
}
