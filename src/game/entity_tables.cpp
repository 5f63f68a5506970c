#include "game/entity_tables.h"

#include "core/tile_map.h"
#include "enemies/boss_state.h"
#include "enemies/enemies.h"
#include "projectiles/clouds.h"
#include "projectiles/enemy_bullets.h"
#include "projectiles/pickups.h"
#include "projectiles/player_bullets.h"
#include "projectiles/seekers.h"
#include "stages/stage_script.h"

#include <algorithm>
#include <cstddef>

namespace {

const EntityTable* const tables[] = {
    &cloud_table,
    &enemy_table,
    &boss_table,
    &stage_script_table,
    &enemy_bullet_table,
    &tile_map_table,
    &player_bullet_table,
    &seeker_table,
    &pickup_table,
};

} // namespace

const std::span<const EntityTable* const> entity_tables = tables;

void clear_entity_tables()
{
    // A freed slot keeps what its last occupant left, and its next occupant
    // does not set every field; start-up leaves every field zero.
    for (const EntityTable* table : entity_tables) {
        std::ranges::fill(table->records.bytes, std::byte{0});
        table->clear();
    }
}
