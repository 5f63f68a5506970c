/*
 * Gives the scatter gunship its gun and hands its flight to run_gunship with no shell callback.
 * After a first wait of 90 ticks, each shot fires nine orbs from under the nose, each aimed within
 * 63 angle units of the player's bearing and given its own speed. The shot adds a ring puff and a
 * blast sound, then reloads.
 */
#include "enemies/scatter_gunship.h"

#include "core/random.h"
#include "enemies/enemy_explosions.h"
#include "enemies/enemy_guns.h"
#include "enemies/enemy_movement.h"
#include "enemies/gunship_phases.h"
#include "sound/effects.h"

namespace {

constexpr int FIRST_SHOT = 90;
constexpr Reload RELOAD{150, 20};

// From under the nose.
void fire_scatter(int side, int slot)
{
    Enemy& e = enemies[side][slot];
    constexpr int NOSE = 15000;
    const int b = angle_to_player(side, slot);
    for (int i = 0; i < 9; i++) {
        // The two draws below 64 are independent, so the offset runs from -63 to 63 and clusters
        // near zero.
        int t = b + random_below(64);
        t -= random_below(64);
        // A draw below 2000 is added to 3000.
        const int speed = 3000 + random_below(2000);
        fire_along(side, EB_ORB, 1, e.x, e.y + NOSE, t, speed);
    }
    create_cloud(side, CL_RING, 1, e.x, e.y + NOSE, 0, 0, 20);
    e.fire_timer = RELOAD.ticks();
    const int freq = 1100 + random_below(50);
    play_effect_volume(side, SND_BLAST, freq, GUNSHIP_BLAST_VOLUME, e.x);
}

} // namespace

void start_scatter_gunship(Enemy& e)
{
    e.fire_timer = FIRST_SHOT;
}

void run_scatter_gunship(int side, int slot)
{
    run_gunship(side, slot, {fire_scatter, nullptr});
}

void explode_scatter_gunship(int side, const Enemy& e)
{
    cruiser_blast({side, e.x, e.y}, 1);
}
