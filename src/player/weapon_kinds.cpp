#include "player/weapon_kinds.h"

#include "player/weapon_fire.h"

#include <iterator>

const WeaponKindRow weapon_kind_rows[] = {
    {fire_twin_cannon, fire_heavy_shot, 0},
    {hold_beam, fire_lightning, 2},
    {fire_ring_gun, fire_bomb, 1},
    {fire_aimed_and_twin_shots, fire_stream, 2},
};
static_assert(std::size(weapon_kind_rows) == WEAPON_KINDS);

const WeaponKindRow* weapon_kind_row(int kind)
{
    return kind >= 0 && kind < WEAPON_KINDS ? &weapon_kind_rows[kind] : nullptr;
}
