#include "stages/enemy_spawns.h"

#include "enemies/boss_state.h"
#include "stages/wave_entry.h"

namespace {

constexpr int WAYPOINT_HOLD = 100;
constexpr int BELOW_THE_PLAYFIELD = 500000;
constexpr int ROUTE_MIDDLE_Y = 200000;
constexpr int ROUTE_LOW_Y = 400000;

// Cruisers head straight down; route followers fly down to the middle
// height above where they start, then across to the mirrored column near
// the bottom.
EnemyEntry placed_entry(int x)
{
    EnemyEntry entry{};
    entry.aim_x = x;
    entry.aim_y = BELOW_THE_PLAYFIELD;
    entry.route_x[0] = x;
    entry.route_y[0] = ROUTE_MIDDLE_Y;
    entry.route_x[1] = PLAYFIELD_WIDTH * UNITS_PER_PIXEL - x;
    entry.route_y[1] = ROUTE_LOW_Y;
    entry.route_x[2] = ROUTE_END;
    entry.hold = WAYPOINT_HOLD;
    return entry;
}

} // namespace

bool spawnable_enemy_type(int type)
{
    return type > ENEMY_NONE && type < ENEMY_TYPE_COUNT && enemy_types[type].run != nullptr;
}

bool spawn_enemy(const SpawnRequest& request)
{
    const EnemyType& kind = enemy_types[request.type];
    // One boss at a time: a second would take over the first one's record.
    if (kind.spawn_boss) {
        if (boss.boss_active)
            return false;
        kind.spawn_boss();
        return true;
    }
    const int x = request.x * UNITS_PER_PIXEL;
    const int slot = create_enemy(request.side, request.type, x, request.y * UNITS_PER_PIXEL, WAVE_HEADING, 0,
                                  WAVE_FALL_SPEED);
    if (slot == -1)
        return false;
    kind.enter(enemies[request.side][slot], placed_entry(x));
    return true;
}
