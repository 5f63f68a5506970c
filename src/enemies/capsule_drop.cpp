#include "enemies/capsule_drop.h"

// Capsules come with the ship's weapons; until they exist a capsule is
// lost. Its kind is already drawn by the destruction, so the game's random
// sequence is the one it will be once this calls create_pickup.
void drop_capsule(int, int, int, int) {}
