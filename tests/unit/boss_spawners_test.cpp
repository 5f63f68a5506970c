// The four boss spawners: the body or bodies they make, the boss record
// they fill, and a boss that finds its side full still appearing.
#include "enemies/boss_spawners.h"

#include "core/game_state.h"
#include "core/random.h"
#include "enemies/boss_state.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>

namespace {

class BossSpawners : public testing::Test {
protected:
    void SetUp() override
    {
        clear_enemies();
        // Whatever an earlier boss left, the spawners must overwrite.
        std::memset(&boss, 0x5a, sizeof boss);
        game.difficulty = 1;
    }

    // Stale values in a slot, as a removed enemy leaves them.
    static void leave_stale_values(int side, int slot)
    {
        Enemy& e = enemies[side][slot];
        e.x_speed = 777;
        e.y_speed = -777;
        e.osc_rising = 1;
        e.osc_speed = 33;
        e.trail1 = 44;
    }

    static int count(int side, EnemyTypeId type)
    {
        int n = 0;
        for (const Enemy& e : enemies[side])
            n += e.type == type;
        return n;
    }
};

struct Spawner {
    const char* name;
    void (*spawn)();
    EnemyTypeId type;
    // One body on a side drawn at random, or one on each side.
    bool random_side;
    int hp[DIFFICULTY_COUNT];
    // Where the body stands and how it moves after spawning.
    int x, y, x_speed, y_speed;
    int persistent;
};

const Spawner spawners[] = {
    {"carrier", spawn_carrier_boss, BOSS_CARRIER, true, {60000, 66000, 72000}, 160000, -80000, 0, 2000, 1},
    {"core", spawn_core_boss, BOSS_CORE, false, {150000, 162000, 174000}, 160000, -80000, 0, 2000, 0},
    {"orbit", spawn_orbit_boss, BOSS_ORBIT, true, {80000, 90000, 100000}, 160000, -80000, 0, 2000, 1},
    {"swap", spawn_swap_boss, BOSS_SWAP, true, {150000, 162000, 174000}, 160000, 120000, 0, 0, 0},
};

void PrintTo(const Spawner& spawner, std::ostream* out)
{
    *out << spawner.name;
}

class EveryBoss : public BossSpawners, public testing::WithParamInterface<Spawner> {};

TEST_P(EveryBoss, EntersActiveWithItsHitPointsWhereItsPartSays)
{
    const Spawner& s = GetParam();
    for (int difficulty = 0; difficulty < DIFFICULTY_COUNT; difficulty++)
        for (int seed : {1, 2, 3, 4}) {
            SCOPED_TRACE(testing::Message() << "difficulty " << difficulty << " seed " << seed);
            clear_enemies();
            leave_stale_values(0, 0);
            leave_stale_values(1, 0);
            game.difficulty = difficulty;
            // The side is the one draw a spawner makes.
            srand(static_cast<unsigned>(seed));
            const int side = s.random_side ? random_below(2) : 0;
            const int next_draw = random_below(1000);

            srand(static_cast<unsigned>(seed));
            s.spawn();
            EXPECT_EQ(random_below(1000), next_draw) << "a draw too many or too few";
            EXPECT_EQ(boss.boss_active, 1);
            EXPECT_EQ(boss.side, side);
            EXPECT_EQ(boss.other_side, 1 - side);
            EXPECT_EQ(boss.hp, s.hp[difficulty]);
            EXPECT_EQ(boss.max_hp, s.hp[difficulty]);
            EXPECT_EQ(boss.slot[0], 0);
            const Enemy& body = enemies[side][0];
            EXPECT_EQ(body.type, s.type);
            EXPECT_EQ(body.x, s.x);
            EXPECT_EQ(body.y, s.y);
            EXPECT_EQ(body.x_speed, s.x_speed);
            EXPECT_EQ(body.y_speed, s.y_speed);
            EXPECT_EQ(body.angle, 256);
            EXPECT_EQ(body.persistent, s.persistent);
            const int bodies = count(0, s.type) + count(1, s.type);
            EXPECT_EQ(bodies, s.random_side ? 1 : 2);
        }
}

INSTANTIATE_TEST_SUITE_P(Spawners, EveryBoss, testing::ValuesIn(spawners),
                         [](const testing::TestParamInfo<Spawner>& info) { return std::string(info.param.name); });

TEST_F(BossSpawners, TheCarrierStartsItsTimersAndFirstPattern)
{
    spawn_carrier_boss();
    EXPECT_EQ(boss.phase, 0);
    EXPECT_EQ(boss.aim_left, 0);
    EXPECT_EQ(boss.aim_right, 0);
    EXPECT_EQ(boss.spin_angle, 0);
    EXPECT_EQ(boss.launch_timer, 100);
    EXPECT_EQ(boss.gun_timer, 250);
    EXPECT_EQ(boss.pattern, 0);
    EXPECT_EQ(boss.pattern_timer, 450);
    EXPECT_EQ(boss.attack_timer, 150);
}

TEST_F(BossSpawners, TheCoreBossHasABodyOnEachSideAndFoldedTurrets)
{
    leave_stale_values(0, 0);
    spawn_core_boss();
    EXPECT_EQ(boss.slot[0], 0);
    EXPECT_EQ(boss.slot[1], 0);
    const Enemy& right = enemies[1][0];
    EXPECT_EQ(right.type, BOSS_CORE);
    EXPECT_EQ(right.x, 160000);
    EXPECT_EQ(right.y, -80000);
    EXPECT_EQ(boss.side, 0);
    EXPECT_EQ(boss.other_side, 1);
    EXPECT_EQ(boss.phase, 0);
    EXPECT_EQ(boss.spread_x, 0);
    EXPECT_EQ(boss.spread_y, 0);
    EXPECT_EQ(boss.wobble, 0);
    EXPECT_EQ(boss.turret_mode, -1);
    EXPECT_EQ(boss.turret_timer, 100);
    EXPECT_EQ(boss.turret_mode_timer, 140);
    EXPECT_EQ(boss.pattern, 0);
    // An earlier core boss's sweep or death does not carry over.
    EXPECT_EQ(boss.sweep_timer, 0);
    EXPECT_EQ(boss.core_blast_timer, 0);
}

TEST_F(BossSpawners, TheOrbitBossStartsStillWithSilentWeapons)
{
    leave_stale_values(0, 0);
    leave_stale_values(1, 0);
    spawn_orbit_boss();
    const Enemy& body = enemies[boss.side][boss.slot[0]];
    EXPECT_EQ(body.osc_rising, 0);
    EXPECT_EQ(body.osc_speed, 0);
    EXPECT_EQ(body.trail1, 0);
    for (int wobble : boss.trail)
        EXPECT_EQ(wobble, 0);
    EXPECT_EQ(boss.phase, 0);
    EXPECT_EQ(boss.orbit_angle, 0);
    EXPECT_EQ(boss.orbit_speed, 0);
    EXPECT_EQ(boss.orbit_accel, 1);
    EXPECT_EQ(boss.counter, 0);
    EXPECT_EQ(boss.pattern, 0);
    EXPECT_EQ(boss.ring_pattern, 0);
}

TEST_F(BossSpawners, TheSwapBossStartsToOpen)
{
    spawn_swap_boss();
    EXPECT_EQ(boss.swap_state, SWAP_OPENING);
    EXPECT_EQ(boss.swap_size, 10);
    EXPECT_EQ(boss.swap_rate, 0);
    EXPECT_EQ(boss.swap_pattern, 0);
    EXPECT_EQ(boss.launch_timer, 100);
}

// A full side: 50 enemies of these types, the rest of the slots darts.
struct FullSide {
    const char* name;
    // slot -> type for the slots that are not darts.
    std::pair<int, EnemyTypeId> others[3];
    // The slot the boss takes: the one of the enemy worth the fewest points
    // (the first in slot order among equals).
    int boss_slot;
};

const FullSide full_sides[] = {
    // An escort is worth nothing, a dart 5.
    {"escort_goes", {{17, ENEMY_ESCORT}, {3, ENEMY_PINWHEEL}, {40, ENEMY_POD}}, 17},
    // All darts but a pinwheel and two pods: the first dart.
    {"first_dart_goes", {{0, ENEMY_PINWHEEL}, {1, ENEMY_POD}, {2, ENEMY_POD}}, 3},
    // Two mines, worth nothing: the first of them.
    {"first_mine_goes", {{44, ENEMY_MINE}, {12, ENEMY_MINE}, {5, ENEMY_BEAMER}}, 12},
};

void PrintTo(const FullSide& full, std::ostream* out)
{
    *out << full.name;
}

class FullSideBoss : public BossSpawners, public testing::WithParamInterface<std::tuple<Spawner, FullSide>> {};

TEST_P(FullSideBoss, MakesRoomByRemovingTheLeastValuableEnemy)
{
    const auto& [spawner, full] = GetParam();
    for (int side = 0; side < SIDE_COUNT; side++) {
        for (int slot = 0; slot < ENEMY_SLOTS; slot++)
            create_enemy(side, ENEMY_DART, 1000 * slot, 0, 0, 0, 0);
        for (const auto& [slot, type] : full.others)
            enemies[side][slot].type = type;
    }
    Enemy before[SIDE_COUNT][ENEMY_SLOTS];
    std::memcpy(before, enemies, sizeof before);

    spawner.spawn();
    EXPECT_EQ(boss.boss_active, 1);
    for (int side = 0; side < SIDE_COUNT; side++) {
        const bool has_body = !spawner.random_side || side == boss.side;
        SCOPED_TRACE(side);
        if (has_body) {
            EXPECT_EQ(boss.slot[spawner.random_side ? 0 : side], full.boss_slot);
            EXPECT_EQ(enemies[side][full.boss_slot].type, spawner.type);
        }
        // Nothing else on the side is touched.
        for (int slot = 0; slot < ENEMY_SLOTS; slot++) {
            if (!has_body || slot != full.boss_slot) {
                EXPECT_EQ(std::memcmp(&enemies[side][slot], &before[side][slot], sizeof(Enemy)), 0) << slot;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Spawners, FullSideBoss, testing::Combine(testing::ValuesIn(spawners),
                                                                   testing::ValuesIn(full_sides)),
                         [](const testing::TestParamInfo<std::tuple<Spawner, FullSide>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

} // namespace
