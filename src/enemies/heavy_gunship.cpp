/*
 * Fits the heavy gunship into the shared gunship phases. Its start resets the shell and the ring
 * counter, its volley cycles through three rings of orbs, a 17-tick shell is worked during the
 * hover, and it ends in a large blast.
 */
#include "enemies/heavy_gunship.h"

#include "core/angles.h"
#include "core/random.h"
#include "enemies/enemy_explosions.h"
#include "enemies/enemy_guns.h"
#include "enemies/enemy_movement.h"
#include "enemies/gunship_phases.h"
#include "sound/effects.h"

namespace {

constexpr int FIRST_SHOT = 50;
constexpr int SHELL_TICKS = 17;
// The pause after the last ring, before the first again.
constexpr Reload RELOAD{80, 15};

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
        {EB_ORB, 12, 0, 3500, RELOAD.ticks(), 0, 1200},
    };
    int& next_ring = heavy_gunship_next_ring(e);
    // Any counter value other than 1 or 2 falls back to the huge ring, so the table index stays
    // within 0 to 2.
    const Ring& ring = rings[next_ring == 1 || next_ring == 2 ? next_ring : 0];
    // The ring is spread starting from the angle opposite the ship, so its first orb flies away
    // from the ship and the rest are spaced a full turn divided by the count apart.
    const int b = angle_to_player(side, slot) + ANGLE_HALF_TURN;
    for (int i = 0; i < ring.count; i++)
        fire_along(side, ring.type, ring.colour, e.x, e.y, b + ANGLE_FULL_TURN * i / ring.count, ring.speed);
    create_cloud(side, CL_BURST, ring.colour, e.x, e.y, 0, 0, 20);
    // Each ring sets the pause before the next one: 15 ticks between the rings, and the
    // difficulty-scaled reload after the small ring before the huge one again.
    e.fire_timer = ring.pause;
    next_ring = ring.next;
    const int freq = ring.freq + random_below(50);
    play_effect_volume(side, SND_BLAST, freq, 100, e.x);
}

void work_heavy_shell(int side, int slot, int ticks_left)
{
    work_shell(enemies[side][slot], ticks_left, SHELL_TICKS);
}

} // namespace

void start_heavy_gunship(Enemy& e)
{
    gunship_shell(e) = 0;
    heavy_gunship_next_ring(e) = 0;
    e.fire_timer = FIRST_SHOT;
}

void run_heavy_gunship(int side, int slot)
{
    run_gunship(side, slot, {fire_heavy, work_heavy_shell});
}

void explode_heavy_gunship(int side, const Enemy& e)
{
    const Blast b{side, e.x, e.y};
    b.big_bang(1450, 450);
    b.cloud(CL_BIG_RING, 2, 50);
    b.cloud(CL_BURST, 2, 30 + random_below(10));
    fling_debris(b, {4, 128, 2, 15000, 4000, 4500, 4000});
}
