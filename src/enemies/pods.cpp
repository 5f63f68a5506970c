/*
 * Gives the pod and the big pod their gun and blast, and hands their flight to run_gunship with a
 * fire callback and a shell callback. Both types fire through fire_pod and differ only in the
 * PodGun record: ember speed, colour, reload and base pitch. start_pod closes the shell and sets
 * the first shot 50 ticks off. Both explode with the same blast, differing only in the debris
 * variant.
 */
#include "enemies/pods.h"

#include "core/random.h"
#include "enemies/enemy_explosions.h"
#include "enemies/enemy_guns.h"
#include "enemies/enemy_movement.h"
#include "enemies/gunship_phases.h"
#include "sound/effects.h"

namespace {

constexpr int FIRST_SHOT = 50;
constexpr int SHELL_TICKS = 15;

// One ember at the ship.
struct PodGun {
    int speed, colour;
    Reload reload;
    int freq;
};
// The big pod's ember is faster, takes colour 1, reloads from a shorter base and sounds higher.
constexpr PodGun pod_gun{3500, 0, {60, 10}, 600};
constexpr PodGun big_pod_gun{4000, 1, {50, 10}, 800};

void fire_pod(int side, int slot, const PodGun& gun)
{
    Enemy& e = enemies[side][slot];
    const int b = angle_to_player(side, slot);
    fire_along(side, EB_EMBER, gun.colour, e.x, e.y, b, gun.speed);
    const int life = 20 + random_below(5);
    create_cloud(side, CL_BURST, gun.colour, e.x, e.y, 0, 0, life);
    e.fire_timer = gun.reload.ticks();
    const int freq = gun.freq + random_below(50);
    play_effect_volume(side, SND_SHOT, freq, GUNSHIP_BLAST_VOLUME, e.x);
}

void work_pod_shell(int side, int slot, int ticks_left)
{
    // The shell callback passes this type's 15-tick shell time to work_shell.
    work_shell(enemies[side][slot], ticks_left, SHELL_TICKS);
}

void blast(const Blast& b, int debris_variant)
{
    b.big_bang(2100, 400);
    b.cloud(CL_RING, 0, 30);
    b.cloud(CL_BURST, 0, 35 + random_below(7));
    for (int i = 0; i < 2; i++)
        b.scattered_burst(28000, 3000, 17, 7);
    fling_debris(b, {4, 128, debris_variant, 9000, 2000, 3500, 3000});
}

} // namespace

void start_pod(Enemy& e)
{
    gunship_shell(e) = 0;
    e.fire_timer = FIRST_SHOT;
}

void run_pod(int side, int slot)
{
    // The lambda binds the pod's gun record, so run_gunship gets a fire callback with the same
    // (side, slot) shape as work_pod_shell.
    run_gunship(side, slot, {[](int s, int k) { fire_pod(s, k, pod_gun); }, work_pod_shell});
}

void run_big_pod(int side, int slot)
{
    run_gunship(side, slot, {[](int s, int k) { fire_pod(s, k, big_pod_gun); }, work_pod_shell});
}

void explode_pod(int side, const Enemy& e)
{
    blast({side, e.x, e.y}, 0);
}

void explode_big_pod(int side, const Enemy& e)
{
    blast({side, e.x, e.y}, 1);
}
