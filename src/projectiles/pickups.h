#pragma once

#include "core/entity_table.h"
#include "core/weapon_kind.h"
#include "core/world.h"

// Weapon capsules that destroyed carriers leave behind. They drift down
// their playfield; the ship takes one by flying over it, in either
// playfield: one in its own playfield arms the primary weapon, one in the
// other playfield the secondary.
struct Pickup {
    // The WeaponKind it gives.
    int kind;
    int active;
    int x, y;
};

constexpr int PICKUP_SLOTS = 4;

extern Pickup pickups[SIDE_COUNT][PICKUP_SLOTS];

void clear_pickups();
// The lowest free slot of the side with a new capsule, or -1 (and nothing
// made) when all four are taken.
int create_pickup(int side, int kind, int x, int y);
void remove_pickup(int side, int slot);
// Every capsule sinks a pixel a tick until it is 30 pixels below the
// playfield.
void run_pickups();

// The table as set-up, checksum and reports see it.
extern const EntityTable pickup_table;
