#pragma once

#include <cstdint>

// A capsule's kind, which becomes the kind of the weapon it arms: each kind
// fires one way from the primary weapon and another from the secondary.
// What each kind does is a row of the player's weapon table, how it looks a
// row of the display's weapon looks.
enum WeaponKind : int32_t {
    WEAPON_TWIN_AND_HEAVY = 0,
    WEAPON_BEAM_AND_LIGHTNING = 1,
    WEAPON_RINGS_AND_BOMB = 2,
    WEAPON_AIMED_AND_STREAM = 3,
};
constexpr int WEAPON_KINDS = WEAPON_AIMED_AND_STREAM + 1;

// The power a weapon stops growing at, however many capsules of its kind
// follow.
constexpr int MAX_WEAPON_POWER = 5;
