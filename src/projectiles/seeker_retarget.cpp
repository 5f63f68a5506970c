/*
 * Each active seeker of the side that chases the freed slot is set to NO_TARGET first, then given
 * to seeker_find_target by its own slot.
 */
#include "projectiles/seeker_retarget.h"

#include "projectiles/seekers.h"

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
