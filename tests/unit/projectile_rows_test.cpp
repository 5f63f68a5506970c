// The rows of the ship's shots, the enemy bullets, the clouds and the weapon
// kinds: each type is whole in every table of its kind, or in none, and a
// free slot's type does nothing and draws nothing.
#include "display/cloud_drawing.h"
#include "display/enemy_bullet_drawing.h"
#include "display/player_bullet_drawing.h"
#include "display/weapon_looks.h"
#include "player/player_shots.h"
#include "player/weapon_kinds.h"
#include "projectiles/player_bullet_rows.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

namespace {

// For every type number, all the tables have a row for it or none has.
void expect_rows_agree(int type_count, std::initializer_list<std::function<bool(int)>> has_row)
{
    for (int type = 0; type < type_count; type++) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        const bool made = (*has_row.begin())(type);
        for (const auto& has : has_row)
            EXPECT_EQ(has(type), made);
    }
}

TEST(ProjectileRows, AShotTypeHasItsDamageFlightAndPictureTogether)
{
    expect_rows_agree(PLAYER_BULLET_TYPE_COUNT,
                      {[](int t) { return player_bullet_rows[t].damage != nullptr; },
                       [](int t) { return player_bullet_flights[t].fly != nullptr; },
                       [](int t) { return player_bullet_drawings[t].draw != nullptr; }});
    EXPECT_EQ(player_bullet_flights[PB_NONE].fly, nullptr);
}

TEST(ProjectileRows, AnEnemyBulletTypeHasItsFlightAndPictureTogether)
{
    expect_rows_agree(ENEMY_BULLET_TYPE_COUNT,
                      {[](int t) { return enemy_bullet_rows[t].fly != nullptr; },
                       [](int t) { return enemy_bullet_drawings[t].draw != nullptr; }});
    EXPECT_EQ(enemy_bullet_rows[EB_NONE].fly, nullptr);
}

TEST(ProjectileRows, ACloudTypeHasItsTickAndPictureTogether)
{
    expect_rows_agree(CLOUD_TYPE_COUNT,
                      {[](int t) { return cloud_rows[t].run != nullptr; },
                       [](int t) { return cloud_drawings[t].draw != nullptr; }});
    EXPECT_EQ(cloud_rows[CL_NONE].run, nullptr);
}

TEST(ProjectileRows, EveryWeaponKindFiresBothWaysAndHasAnEmblem)
{
    for (int kind = 0; kind < WEAPON_KINDS; kind++) {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        EXPECT_NE(weapon_kind_rows[kind].fire_primary, nullptr);
        EXPECT_NE(weapon_kind_rows[kind].fire_secondary, nullptr);
        EXPECT_NE(weapon_looks[kind].draw_emblem, nullptr);
    }
}

} // namespace
