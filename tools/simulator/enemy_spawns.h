#pragma once

#include "enemies/enemies.h"

#include <optional>
#include <string>

// An enemy the simulator places by itself, so one type can be watched
// alone: created just before tick `tick` runs, at (x, y) in pixels.
struct SpawnRequest {
    EnemyTypeId type;
    int side;
    int x, y;
    int tick = 1;
};

// "TYPE,SIDE,X,Y[,TICK]" with TYPE a number or a name such as "pinwheel";
// nothing when the text is not such a request.
std::optional<SpawnRequest> parse_spawn(const std::string& text);

// Creates the enemy as a wave of the stage script would and starts it the
// way its wave starts its kind: cruisers straight down at their speed,
// the beamer and gunships into their entry, divers drifting down, and
// route followers along a two-waypoint route down and across the
// playfield; escorts cross from the nearer edge, mines wait at rest. A
// boss is brought in by its own spawner, which chooses its side and place
// (the request's side and position are not used). Returns false when the
// side is full, or for a boss while a boss is active.
bool spawn_enemy(const SpawnRequest& request);

// The names --spawn accepts, for the usage text.
std::string spawn_type_names();
