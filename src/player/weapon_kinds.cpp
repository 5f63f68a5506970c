/*
 * Holds the table that the weapons fire through, with one row per weapon kind in kind-number
 * order, and a lookup that checks its bounds.
 */
#include "player/weapon_kinds.h"

#include "player/weapon_fire.h"

#include <iterator>

const WeaponKindRow weapon_kind_rows[] = {
    /* WEAPON_TWIN_AND_HEAVY */
    {.fire_primary = fire_twin_cannon, .fire_secondary = fire_heavy_shot, .every_tick = fire_side_shots,
     .ring_variant = 0},
    /* WEAPON_BEAM_AND_LIGHTNING */ {.fire_primary = hold_beam, .fire_secondary = fire_lightning, .ring_variant = 2},
    /* WEAPON_RINGS_AND_BOMB */ {.fire_primary = fire_ring_gun, .fire_secondary = fire_bomb, .ring_variant = 1},
    /* WEAPON_AIMED_AND_STREAM */
    {.fire_primary = fire_aimed_and_twin_shots, .fire_secondary = fire_stream, .ring_variant = 2},
};
// Fails to compile unless there is exactly one row for each kind.
static_assert(std::size(weapon_kind_rows) == WEAPON_KINDS);

const WeaponKindRow* weapon_kind_row(int kind)
{
    // A kind outside 0..WEAPON_KINDS - 1 gives null and is never used to index the table.
    return kind >= 0 && kind < WEAPON_KINDS ? &weapon_kind_rows[kind] : nullptr;
}
