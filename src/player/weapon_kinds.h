#pragma once

#include "core/weapon_kind.h"

// What a kind does in play; its pictures are drawn apart from this.
struct WeaponKindRow {
    // Fires the primary weapon at `power` into the ship's own playfield.
    void (*fire_primary)(int power);
    // Fires the secondary weapon at `power` into `side`.
    void (*fire_secondary)(int side, int power);
    // The colours of the ring a taken capsule leaves.
    int ring_variant;
};

extern const WeaponKindRow weapon_kind_rows[WEAPON_KINDS];

// The row of `kind`, or null for any other number, which arms a weapon that
// fires nothing.
const WeaponKindRow* weapon_kind_row(int kind);
