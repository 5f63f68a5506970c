#include "projectiles/seeker_retarget.h"

// The ship has no seekers yet, so no seeker can be chasing a removed enemy.
// Once seekers fly, this clears the target of every seeker of the side
// whose target is `slot` and runs its target search.
void retarget_seekers_of(int, int) {}
