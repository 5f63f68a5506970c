#include "game/entity_tables.h"

#include "enemies/enemies.h"
#include "player/pickups.h"
#include "projectiles/clouds.h"
#include "projectiles/enemy_bullets.h"
#include "projectiles/player_bullets.h"
#include "projectiles/seekers.h"

namespace {

const EntityTable* const tables[] = {
    &cloud_table,
    &enemy_table,
    &enemy_bullet_table,
    &player_bullet_table,
    &seeker_table,
    &pickup_table,
};

} // namespace

const std::span<const EntityTable* const> entity_tables = tables;

void clear_entity_tables()
{
    for (const EntityTable* table : entity_tables)
        table->clear();
}
