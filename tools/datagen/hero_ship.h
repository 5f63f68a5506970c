#pragma once

#include "mesh.h"

#include <vector>

// The player's fighter, both halves: the ships of the player sheet and of
// the game's icon.
std::vector<Facet> hero_ship_facets();
