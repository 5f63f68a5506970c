/*
 * Drives a hovering gunship through run_gunship with two callbacks: one steers it towards the
 * player, the other fires. burst_count holds the volleys left in a burst, and fire_timer holds the
 * ticks to the next one. start_twin_gunship sets both for the first burst.
 */
#include "enemies/twin_gunship.h"

#include "core/player_state.h"
#include "core/random.h"
#include "enemies/enemy_explosions.h"
#include "enemies/enemy_guns.h"
#include "enemies/enemy_movement.h"
#include "enemies/gunship_phases.h"
#include "sound/effects.h"

namespace {

constexpr int FIRST_SHOT = 70;
constexpr int VOLLEYS = 3;
constexpr Reload VOLLEY_GAP{12, 2};
constexpr Reload BURST_RELOAD{120, 10};

void fire_twin(int side, int slot)
{
    Enemy& e = enemies[side][slot];
    constexpr int NOSE = 15000;
    constexpr int AIM_DISTANCE = 100000;
    constexpr int GUN_OFFSET = 33000;
    // The burst's first volley also fixes the aim: a point 100000 along the angle to the player is
    // kept as the first waypoint, so all three volleys fire at where the player was then.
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
        play_effect_volume(side, SND_BLAST, freq, GUNSHIP_BLAST_VOLUME, e.x);
    }
    // The two guns sit 33000 either side in x, and each aims at the stored point on its own.
    for (int gun_x : {e.x - GUN_OFFSET, e.x + GUN_OFFSET}) {
        const int a = angle_between(gun_x, e.y, e.path_x[0], e.path_y[0]);
        fire_along(side, EB_ORB, 0, gun_x, e.y, a, 4000);
        const int life = 15 + random_below(5);
        create_cloud(side, CL_BURST, 0, gun_x, e.y, 0, 0, life);
    }
    const int freq = 1800 + random_below(50);
    play_effect_volume(side, SND_ZAP, freq, 30, e.x);
    e.burst_count--;
    e.fire_timer = VOLLEY_GAP.ticks();
    // Example: the 3 volleys count down 2, 1, 0 with the short gap between them; at 0 the count
    // resets to 3 and the long reload replaces that gap.
    if (e.burst_count == 0) {
        e.burst_count = VOLLEYS;
        e.fire_timer = BURST_RELOAD.ticks();
    }
}

void face_the_ship(int side, int slot, int)
{
    steer_towards(side, slot, player.x, player.y, enemy_types[enemies[side][slot].type].turn_rate);
}

} // namespace

void start_twin_gunship(Enemy& e)
{
    e.fire_timer = FIRST_SHOT;
    e.burst_count = VOLLEYS;
}

void run_twin_gunship(int side, int slot)
{
    run_gunship(side, slot, {fire_twin, face_the_ship});
}

void explode_twin_gunship(int side, const Enemy& e)
{
    const Blast b{side, e.x, e.y};
    b.big_bang(1550, 350);
    b.cloud(CL_BIG_RING, 0, 50);
    b.cloud(CL_BURST, 0, 30 + random_below(10));
    for (int dir : {-1, 1}) {
        const int life = 20 + random_below(7);
        create_cloud(b.side, CL_STREAK, 0, b.x - dir * 3000, b.y, dir * 5000, 0, life);
    }
}
