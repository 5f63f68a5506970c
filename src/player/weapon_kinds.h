#pragma once

#include "core/weapon_kind.h"

// What a kind does in play, one row per kind; how it looks is a row of
// its own, beside this.
struct WeaponKindRow {
    // Fires the primary weapon at `power` into the ship's own playfield.
    void (*fire_primary)(int power) = nullptr;
    // Fires the secondary weapon at `power` into `side`.
    void (*fire_secondary)(int side, int power) = nullptr;
    // What the kind does as the primary weapon on every tick the ship is not
    // charging, fire held or not; most kinds do nothing.
    void (*every_tick)() = nullptr;
    // The colours of the ring a taken capsule leaves.
    int ring_variant = 0;
};

extern const WeaponKindRow weapon_kind_rows[WEAPON_KINDS];

// The row of `kind`, or null for any other number, which arms a weapon that
// fires nothing.
const WeaponKindRow* weapon_kind_row(int kind);
