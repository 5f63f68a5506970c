#include "player/capsule_collection.h"

#include "core/player_state.h"
#include "core/random.h"
#include "player/weapon_kinds.h"
#include "projectiles/clouds.h"
#include "projectiles/pickups.h"
#include "sound/effects.h"

#include <cstdlib>

namespace {

// How near the ship a capsule is taken, on each axis, edges included.
constexpr int REACH = 18000;
constexpr int COLLECT_VOLUME = 200;
constexpr int COLLECT_RING_LIFE = 20;

bool within_reach(const Pickup& p)
{
    return std::abs(p.x - player.x) <= REACH && std::abs(p.y - player.y) <= REACH;
}

// The ring a taken capsule leaves, in the colours of its kind.
int ring_variant(int kind)
{
    const WeaponKindRow* row = weapon_kind_row(kind);
    return row ? row->ring_variant : 0;
}

void take(int side, int slot)
{
    const Pickup& p = pickups[side][slot];
    const int weapon = side == player.side ? PRIMARY : SECONDARY;
    player.weapon_kind[weapon] = p.kind;
    if (player.weapon_power[weapon] <= MAX_WEAPON_POWER - 1)
        player.weapon_power[weapon]++;
    // A running beam stops and a pending lightning strike is called off.
    player.beam_hold_previous = player.beam_hold;
    player.beam_hold = 0;
    player.lightning_timer = 0;
    // Higher for the primary weapon, lower for the secondary.
    const int lowest_pitch = weapon == PRIMARY ? 1200 : 500;
    const int pitch = lowest_pitch + random_below(150);
    play_effect_volume(side, SND_POWERUP, pitch, COLLECT_VOLUME, player.x);
    create_cloud(side, CL_RING, ring_variant(p.kind), p.x, p.y, 0, 0, COLLECT_RING_LIFE);
    remove_pickup(side, slot);
}

} // namespace

// Works whatever the ship is doing: flying in, swapping, even after the
// last ship is gone.
void collect_pickups()
{
    for (int side = 0; side < SIDE_COUNT; side++)
        for (int slot = 0; slot < PICKUP_SLOTS; slot++)
            if (pickups[side][slot].active && within_reach(pickups[side][slot]))
                take(side, slot);
}
