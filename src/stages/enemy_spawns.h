#pragma once

#include "enemies/enemies.h"

// One enemy placed by hand rather than by a wave, so that a type can be
// watched alone or a fight set up: created just before tick `tick` runs
// (1 is the first), at pixel (x, y) of playfield `side`.
struct SpawnRequest {
    EnemyTypeId type;
    int side;
    int x, y;
    int tick = 1;

    bool operator==(const SpawnRequest&) const = default;
};

// How far from its playfield's corner an enemy may be placed, in pixels
// either way: far enough for any entry, near enough for no overflow.
constexpr int SPAWN_REACH = 100000;

// Whether the game makes enemies of this type number at all.
bool spawnable_enemy_type(int type);

// Creates the enemy as a wave of the stage script would and enters it
// through its row, as its wave does: cruisers straight down, the beamer
// and gunships into their entry, divers drifting down, and route
// followers along a two-waypoint route down and across the playfield;
// escorts cross from the nearer edge, mines wait at rest. A boss is
// brought in by its row's spawner, which chooses its side and place (the
// request's side and position are not used). Returns false when the side
// is full, or for a boss while a boss is active.
bool spawn_enemy(const SpawnRequest& request);
