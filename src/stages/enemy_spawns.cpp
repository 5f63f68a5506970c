#include "stages/enemy_spawns.h"

#include "core/game_state.h"
#include "enemies/boss_behaviours.h"
#include "enemies/boss_spawners.h"
#include "enemies/boss_state.h"
#include "stages/wave_entry.h"

namespace {

constexpr int WAYPOINT_HOLD = 100;
constexpr int BELOW_THE_PLAYFIELD = 500000;
constexpr int ESCORT_SPEED = 2500;

// The bosses enter through their own spawners.
void (*boss_spawner(EnemyTypeId type))()
{
    switch (type) {
    case BOSS_CORE: return spawn_core_boss;
    case BOSS_ORBIT: return spawn_orbit_boss;
    case BOSS_SWAP: return spawn_swap_boss;
    case BOSS_CARRIER: return spawn_carrier_boss;
    default: return nullptr;
    }
}

void start_like_its_wave(Enemy& e)
{
    switch (enemy_types[e.type].behaviour) {
    case BEHAVIOUR_CRUISER:
        e.angle = WAVE_HEADING;
        e.path_x[0] = e.x;
        e.path_y[0] = BELOW_THE_PLAYFIELD;
        e.x_speed = 0;
        e.y_speed = enemy_types[e.type].speed;
        break;
    case BEHAVIOUR_BEAMER:
        e.angle = WAVE_HEADING;
        e.x_speed = 0;
        e.y_speed = BEAMER_ENTRY_SPEED;
        e.step_timer = BEAMER_FIRST_PHASE;
        break;
    case BEHAVIOUR_GUNSHIP:
        e.angle = WAVE_HEADING;
        e.x_speed = 0;
        e.y_speed = GUNSHIP_ENTRY_SPEED;
        e.step_timer = GUNSHIP_FIRST_PHASE;
        break;
    case BEHAVIOUR_ROUTE:
        // Down to the middle height above where it started, then across to
        // the mirrored column near the bottom.
        e.path_x[0] = e.x;
        e.path_y[0] = 200000;
        e.path_x[1] = PLAYFIELD_WIDTH * UNITS_PER_PIXEL - e.x;
        e.path_y[1] = 400000;
        e.path_x[2] = ROUTE_END;
        e.step_timer = WAYPOINT_HOLD;
        e.path_hold = WAYPOINT_HOLD;
        break;
    case BEHAVIOUR_MINE:
        // At rest, firing single arrows in its first colour.
        e.x_speed = 0;
        e.y_speed = 0;
        e.aux2 = 0;
        break;
    case BEHAVIOUR_ESCORT:
        // Across the playfield from the nearer edge, as the carrier
        // launches them.
        e.x_speed = e.x < PLAYFIELD_CENTRE_X ? ESCORT_SPEED : -ESCORT_SPEED;
        e.y_speed = 0;
        e.aux2 = 0;
        e.fire_timer = escort_first_shot_delay();
        break;
    // Divers drift with their creation speed; the bosses come from their
    // spawners.
    case BEHAVIOUR_DRIFTER:
    case BEHAVIOUR_NONE:
    case BEHAVIOUR_CORE_BOSS:
    case BEHAVIOUR_ORBIT_BOSS:
    case BEHAVIOUR_SWAP_BOSS:
    case BEHAVIOUR_CARRIER_BOSS:
        e.x_speed = 0;
        e.y_speed = 0;
        break;
    }
}

} // namespace

bool spawnable_enemy_type(int type)
{
    return type > ENEMY_NONE && type < ENEMY_TYPE_COUNT && enemy_types[type].behaviour != BEHAVIOUR_NONE;
}

bool spawn_enemy(const SpawnRequest& request)
{
    // One boss at a time: a second would take over the first one's record.
    if (const auto spawn_boss = boss_spawner(request.type)) {
        if (boss.boss_active)
            return false;
        spawn_boss();
        return true;
    }
    const int slot = create_enemy(request.side, request.type, request.x * UNITS_PER_PIXEL,
                                  request.y * UNITS_PER_PIXEL, WAVE_HEADING, 0, WAVE_FALL_SPEED);
    if (slot == -1)
        return false;
    start_like_its_wave(enemies[request.side][slot]);
    return true;
}
