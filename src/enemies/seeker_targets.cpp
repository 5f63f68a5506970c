/*
 * Chooses targets for the seekers from enemy distances measured at the seeker's position. It also
 * clears and re-chooses the target of any seeker whose enemy slot is freed.
 */
#include "enemies/seeker_targets.h"

#include "enemies/target_distances.h"
#include "projectiles/seekers.h"

void seeker_find_target(int side, int slot)
{
    Seeker& s = seekers[side][slot];
    // When measure_distances returns zero, the seeker keeps its current target.
    if (measure_distances(side, s.x, s.y) == 0)
        return;
    const int nearest = nearest_measured_enemy(side);
    if (nearest != -1)
        s.target = nearest;
}

void retarget_seekers_of(int side, int slot)
{
    for (int s = 0; s < SEEKER_SLOTS; s++) {
        Seeker& seeker = seekers[side][s];
        if (seeker.active && seeker.target == slot) {
            seeker.target = NO_TARGET;
            seeker_find_target(side, s);
        }
    }
}
