#pragma once

#include "core/entity_table.h"
#include "core/world.h"

// The homing missiles a released charge launches in the ship's own
// playfield. Each chases one enemy of its side, or curls back towards the
// ship while it has none, and explodes on the first enemy it touches or when
// its fuel runs out.
struct Seeker {
    int active;
    int x, y;
    // Heading: the direction of its thrust.
    int angle;
    int x_speed, y_speed;
    // Slot of the enemy it chases on its side, or NO_TARGET.
    int target;
    // Flight ticks left.
    int timer;
};

constexpr int SEEKER_SLOTS = 24;
constexpr int NO_TARGET = -1;

extern Seeker seekers[SIDE_COUNT][SEEKER_SLOTS];

// Launches a seeker from the ship along `angle`, after `target`. Does
// nothing, not even the launch puff, when all slots of the side fly.
void create_seeker(int side, int angle, int target);
void remove_seeker(int side, int slot);
void clear_seekers();

// The table as set-up, checksum and reports see it.
extern const EntityTable seeker_table;
