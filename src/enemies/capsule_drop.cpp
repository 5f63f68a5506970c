#include "enemies/capsule_drop.h"

#include "projectiles/pickups.h"

// With four capsules already drifting in the side, this one is lost.
void drop_capsule(int side, int kind, int x, int y)
{
    create_pickup(side, kind, x, y);
}
