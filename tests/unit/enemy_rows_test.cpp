// The rows of the enemy types and of their drawing: every type the game
// makes has all its life needs in them, the waves and the hand start it
// through them, and each ordinary type lives, fires and dies through its
// row.
#include "enemy_fixture.h"

#include "core/random.h"
#include "display/enemy_drawing.h"
#include "enemies/enemy_damage.h"
#include "enemies/run_enemies.h"
#include "stages/enemy_spawns.h"
#include "stages/wave_codes.h"

#include <set>
#include <string>

namespace {

using EnemyRows = EnemyTest;

bool is_boss(int type)
{
    return enemy_types[type].spawn_boss != nullptr;
}

TEST(EnemyRowTables, EveryTypeTheGameMakesHasAWholeRowAndAPicture)
{
    std::set<std::string> names;
    for (int type = 0; type < ENEMY_TYPE_COUNT; type++) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        const EnemyType& row = enemy_types[type];
        if (!spawnable_enemy_type(type)) {
            EXPECT_EQ(row.name, nullptr);
            EXPECT_EQ(enemy_drawings[type].draw, nullptr);
            continue;
        }
        ASSERT_NE(row.name, nullptr);
        EXPECT_TRUE(names.insert(row.name).second) << row.name << " names two types";
        EXPECT_GT(row.hp, 0);
        EXPECT_GT(row.size, 0);
        EXPECT_NE(row.take_damage, nullptr);
        EXPECT_NE(enemy_drawings[type].draw, nullptr);
        // A boss comes in through its spawner and dies its own death; every
        // other type is entered and explodes.
        EXPECT_EQ(row.enter == nullptr, is_boss(type));
        EXPECT_EQ(row.explode == nullptr, is_boss(type));
    }
}

TEST(EnemyRowTables, EveryWaveStartsATypeItsRowCanBringIn)
{
    for (int code = 0; code < WAVE_CODE_COUNT; code++) {
        const EnemyTypeId type = wave_kinds[code].type;
        if (type == ENEMY_NONE)
            continue;
        SCOPED_TRACE(testing::Message() << "wave code " << code);
        EXPECT_TRUE(spawnable_enemy_type(type));
        EXPECT_EQ(wave_kinds[code].formation >= FORMATION_BOSS, is_boss(type));
    }
}

// Placed by hand, an enemy enters through the same row function as its
// wave's enemies do, with the same draws: a flower cruiser its own speed,
// a beamer its own first phase.
TEST_F(EnemyRows, APlacedEnemyEntersAsItsWaveWould)
{
    srand(30);
    const int first_shot = 70 + random_below(20);
    const int speed = 900 + random_below(1000);
    srand(30);
    ASSERT_TRUE(spawn_enemy({ENEMY_TRIDENT, 0, 100, -50}));
    EXPECT_EQ(enemy(0, 0).fire_timer, first_shot);
    EXPECT_EQ(enemy(0, 0).y_speed, speed);
    EXPECT_EQ(enemy(0, 0).x_speed, 0);

    srand(31);
    const int first_phase = 50 + random_below(30);
    srand(31);
    ASSERT_TRUE(spawn_enemy({ENEMY_BEAMER, 1, 100, -50}));
    EXPECT_EQ(enemy(1, 0).step_timer, first_phase);
    EXPECT_EQ(enemy(1, 0).y_speed, 2000);
}

// Placed by hand, each ordinary type runs its routine, fires its guns
// (the small fighters their aimed shot) and, hit hard enough, explodes
// through its row for its score.
TEST_F(EnemyRows, EachOrdinaryTypeLivesFiresAndDiesThroughItsRow)
{
    constexpr int LONGEST_WAIT = 250;
    for (int type = 0; type < ENEMY_TYPE_COUNT; type++) {
        if (!spawnable_enemy_type(type) || is_boss(type))
            continue;
        const EnemyType& row = enemy_types[type];
        SCOPED_TRACE(row.name);
        clear_enemies();
        clear_enemy_bullets();
        game.score = 0;
        ASSERT_TRUE(spawn_enemy({static_cast<EnemyTypeId>(type), 0, 160, 60}));
        for (int tick = 0; tick < LONGEST_WAIT && bullets(0).empty(); tick++)
            run_enemies();
        EXPECT_FALSE(bullets(0).empty()) << "it never fired";
        ASSERT_EQ(enemy(0, 0).type, type) << "it left the playfield";
        damage_enemy(0, 0, enemy(0, 0).hp);
        EXPECT_EQ(enemy(0, 0).type, ENEMY_NONE);
        EXPECT_EQ(game.score, row.score);
    }
}

} // namespace
