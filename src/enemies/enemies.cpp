/*
 * Holds both playfields' enemy slots. create_enemy fills the lowest free slot and runs the type's
 * starting hook, and remove_enemy frees the slot and retargets seekers. enemy_table lets the state
 * machinery clear, hash and size the array.
 */
#include "enemies/enemies.h"

#include "core/slot_tables.h"
#include "enemies/seeker_targets.h"

Enemy enemies[SIDE_COUNT][ENEMY_SLOTS];

int create_enemy(int side, EnemyTypeId type, int x, int y, int angle, int drift_x_speed, int drift_y_speed)
{
    // A full side returns -1 and creates nothing, so callers must check.
    const int slot = lowest_free_slot(enemies[side]);
    if (slot == -1)
        return -1;
    Enemy& e = enemies[side][slot];
    e.type = type;
    e.x = x;
    e.y = y;
    e.angle = angle;
    // aux1 and aux2 start as the angle, and a type's starting hook may overwrite them and the
    // timers.
    e.aux1 = angle;
    e.aux2 = angle;
    e.hp = enemy_types[type].hp;
    e.turn_sign = 0;
    e.turn_hold = 0;
    e.persistent = 0;
    e.fire_timer = 0;
    e.burst_count = 0;
    e.spin = 0;
    e.step = 0;
    e.drift_x_speed = drift_x_speed;
    e.drift_y_speed = drift_y_speed;
    if (const auto set_starting_values = enemy_types[type].set_starting_values)
        set_starting_values(e);
    return slot;
}

void remove_enemy(int side, int slot)
{
    // Freeing only sets the type mark; the other fields stay until the slot is reused.
    enemies[side][slot].type = ENEMY_NONE;
    retarget_seekers_of(side, slot);
}

void clear_enemies()
{
    free_all_slots(enemies);
}

int count_enemies(int side, EnemyTypeId type)
{
    int count = 0;
    for (const Enemy& e : enemies[side])
        count += e.type == type;
    return count;
}

namespace {

void hash_enemies(StateHash& h)
{
    for (const auto& side : enemies)
        for (const Enemy& e : side) {
            h.add(e.type);
            // Every slot is hashed, free ones too, in this fixed field order.
            for (int value : {e.x, e.y, e.x_speed, e.y_speed, e.hp, e.angle, e.aux1, e.aux2, e.turn_sign, e.turn_hold,
                              e.persistent, e.fire_timer, e.burst_count, e.spin, e.osc_rising, e.osc_speed, e.trail1,
                              e.trail2, e.drift_x_speed, e.drift_y_speed, e.step_timer, e.path_hold, e.step,
                              e.target_distance})
                h.add(value);
            h.add(e.path_x);
            h.add(e.path_y);
        }
}

} // namespace

const EntityTable enemy_table = {
    "enemies", clear_enemies, hash_enemies, [] { return live_slots(enemies); }, table_bytes(enemies),
};
