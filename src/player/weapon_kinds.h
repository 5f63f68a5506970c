#pragma once

#include <cstdint>

// A capsule's kind, which becomes the kind of the weapon it arms: each kind
// fires one way from the primary weapon and another from the secondary.
enum WeaponKind : int32_t {
    WEAPON_TWIN_AND_HEAVY = 0,
    WEAPON_BEAM_AND_LIGHTNING = 1,
    WEAPON_RINGS_AND_BOMB = 2,
    WEAPON_AIMED_AND_STREAM = 3,
};
constexpr int WEAPON_KINDS = WEAPON_AIMED_AND_STREAM + 1;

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
