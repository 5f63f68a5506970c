#include "enemies/enemies.h"

#include "core/angles.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/slot_tables.h"
#include "projectiles/seeker_retarget.h"

Enemy enemies[SIDE_COUNT][ENEMY_SLOTS];

namespace {

constexpr int PINWHEEL_FIRST_SHOT = 4;
constexpr int PINWHEEL_BASE_VOLLEYS = 4;
constexpr int DART_UNARMED = 3000;
constexpr int SCATTER_GUNSHIP_FIRST_SHOT = 90;
constexpr int TWIN_GUNSHIP_FIRST_SHOT = 70;
constexpr int TWIN_VOLLEYS = 3;
constexpr int POD_FIRST_SHOT = 50;
constexpr int DIVER_FIRST_SHOT = 50;
constexpr int HEAVY_GUNSHIP_FIRST_SHOT = 50;
constexpr int FLOWER_FIRST_SHOT = 70;
constexpr int FLOWER_FIRST_SHOT_SPREAD = 20;
constexpr int FLAPPER_GUNNER_FIRST_SHOT = 60;
constexpr int MINE_FIRST_SHOT = 55;

// The per-type starting values, random draws in the game's order.
void set_starting_values(Enemy& e)
{
    switch (e.type) {
    case ENEMY_PINWHEEL:
        e.spin = random_sign(10);
        e.aux1 = random_below(ANGLE_FULL_TURN);
        e.aux2 = 0;
        e.fire_timer = PINWHEEL_FIRST_SHOT;
        e.burst_count = game.difficulty + PINWHEEL_BASE_VOLLEYS;
        break;
    case ENEMY_BEAMER:
        e.aux1 = 0;
        e.aux2 = 0;
        break;
    case ENEMY_DART:
        // It fires only once a waypoint arms it.
        e.fire_timer = DART_UNARMED;
        break;
    case ENEMY_SCATTER_GUNSHIP:
        e.fire_timer = SCATTER_GUNSHIP_FIRST_SHOT;
        break;
    case ENEMY_TWIN_GUNSHIP:
        e.fire_timer = TWIN_GUNSHIP_FIRST_SHOT;
        e.burst_count = TWIN_VOLLEYS;
        break;
    case ENEMY_POD:
    case ENEMY_BIG_POD:
        e.aux1 = 0;
        e.fire_timer = POD_FIRST_SHOT;
        break;
    case ENEMY_DIVER:
        e.fire_timer = DIVER_FIRST_SHOT;
        break;
    case ENEMY_CROSSFIRE:
        e.spin = random_sign(10);
        e.angle = 0;
        e.aux1 = 0;
        e.aux2 = 0;
        break;
    case ENEMY_HEAVY_GUNSHIP:
        e.aux1 = 0;
        e.aux2 = 0;
        e.fire_timer = HEAVY_GUNSHIP_FIRST_SHOT;
        break;
    case ENEMY_FLAPPER:
    case ENEMY_TWIN_FLAPPER:
        e.osc_rising = 0;
        e.osc_speed = 0;
        e.trail1 = 0;
        break;
    case ENEMY_TRIDENT:
    case ENEMY_STARBURST:
    case ENEMY_QUAD_GUN:
    case ENEMY_SCATTERER:
    case ENEMY_CURLER:
        // The quad gun's aux1 keeps the creation angle: its guns' base angle.
        e.angle = 0;
        e.fire_timer = FLOWER_FIRST_SHOT + random_below(FLOWER_FIRST_SHOT_SPREAD);
        break;
    case ENEMY_FLAPPER_GUNNER:
        e.osc_rising = 0;
        e.osc_speed = 0;
        e.trail1 = 0;
        e.trail2 = 0;
        e.fire_timer = FLAPPER_GUNNER_FIRST_SHOT;
        break;
    case BOSS_ORBIT:
    case BOSS_CARRIER:
        e.persistent = 1;
        break;
    case ENEMY_ROTOR:
        e.spin = random_sign(24);
        e.angle = 0;
        e.aux1 = 0;
        e.aux2 = 0;
        break;
    case ENEMY_MINE:
        e.fire_timer = MINE_FIRST_SHOT;
        break;
    // These start with the common values alone.
    case ENEMY_NONE:
    case ENEMY_SWOOPER:
    case BOSS_CORE:
    case BOSS_SWAP:
    case ENEMY_ESCORT:
        break;
    }
}

} // namespace

int create_enemy(int side, EnemyTypeId type, int x, int y, int angle, int drift_x_speed, int drift_y_speed)
{
    const int slot = lowest_free_slot(enemies[side]);
    if (slot == -1)
        return -1;
    Enemy& e = enemies[side][slot];
    e.type = type;
    e.x = x;
    e.y = y;
    e.angle = angle;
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
    set_starting_values(e);
    return slot;
}

void remove_enemy(int side, int slot)
{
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
