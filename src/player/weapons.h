#pragma once

#include "player/weapon_kinds.h"

// The ship's two weapons and its charge. The primary weapon fires into the
// ship's own playfield, the secondary into the other one at the same
// position; a capsule sets each weapon's kind and raises its power 0..5.
// Nothing fires while a side swap runs.

// The kinds by what they fire from each weapon.
constexpr WeaponKind PRIMARY_TWIN_CANNON = WEAPON_TWIN_AND_HEAVY;
constexpr WeaponKind PRIMARY_BEAM = WEAPON_BEAM_AND_LIGHTNING;
constexpr WeaponKind PRIMARY_RING_GUN = WEAPON_RINGS_AND_BOMB;
// Aimed shots at the nearest enemy, with twin shots in between.
constexpr WeaponKind PRIMARY_AIMED_SHOTS = WEAPON_AIMED_AND_STREAM;
constexpr WeaponKind SECONDARY_HEAVY_SHOT = WEAPON_TWIN_AND_HEAVY;
constexpr WeaponKind SECONDARY_LIGHTNING = WEAPON_BEAM_AND_LIGHTNING;
constexpr WeaponKind SECONDARY_BOMB = WEAPON_RINGS_AND_BOMB;
constexpr WeaponKind SECONDARY_STREAM = WEAPON_AIMED_AND_STREAM;

// How many enemies a released charge can aim its seekers at.
constexpr int TARGET_LIST_LENGTH = 10;

// Called with fire held, no charge, and the weapon's delay run out.
void fire_primary();
void fire_secondary();
// What the primary weapon's kind does on every tick without charge, by its
// row.
void run_primary_every_tick();
// Lets go of the charge: seekers in the own playfield and, from 300 up, a
// charge wave in the other.
void release_charge();
// The enemy slots of `side` nearest to (x, y), nearest first, padded with
// -1.
void pick_targets(int side, int (&targets)[TARGET_LIST_LENGTH], int x, int y);
// One aimed shot of the primary kind 3, from the ship along `angle`.
void launch_aimed_shot(int angle);
