/*
 * Keeps up to four weapon capsules per playfield. Each capsule sinks 1000 units a tick and is
 * freed once it passes the lowest y. The checksum hashes every slot, live or not.
 */
#include "projectiles/pickups.h"

#include "core/slot_tables.h"

Pickup pickups[SIDE_COUNT][PICKUP_SLOTS];

namespace {

constexpr int SINK_SPEED = 1000;
constexpr int LOWEST_Y = 509999;

void hash_pickups(StateHash& h)
{
    for (const auto& side : pickups)
        for (const Pickup& p : side)
            for (int value : {p.kind, p.active, p.x, p.y})
                h.add(value);
}

} // namespace

void clear_pickups()
{
    free_all_slots(pickups);
}

int create_pickup(int side, int kind, int x, int y)
{
    const int slot = lowest_free_slot(pickups[side]);
    if (slot == -1)
        return -1;
    // The whole slot is overwritten, so nothing from an earlier capsule in it survives.
    pickups[side][slot] = Pickup{kind, 1, x, y};
    return slot;
}

void remove_pickup(int side, int slot)
{
    // Only the active flag is cleared; kind and position stay and still feed the hash.
    pickups[side][slot].active = 0;
}

void run_pickups()
{
    for (int side = 0; side < SIDE_COUNT; side++)
        for (int slot = 0; slot < PICKUP_SLOTS; slot++) {
            Pickup& p = pickups[side][slot];
            if (!p.active)
                continue;
            p.y += SINK_SPEED;
            // The test comes after the move, so a capsule is freed on the first tick its y passes
            // 509999.
            if (p.y > LOWEST_Y)
                remove_pickup(side, slot);
        }
}

const EntityTable pickup_table = {
    "pickups", clear_pickups, hash_pickups, [] { return live_slots(pickups); }, table_bytes(pickups),
};
