// Enemy creation: the lowest free slot, a full side, every type's starting
// values and the random draws that set some of them.
#include "enemy_fixture.h"

#include "core/random.h"

#include <cstring>

namespace {

using EnemyCreation = EnemyTest;

// Passed to every creation. Many types copy it into aux1 and aux2.
constexpr int CREATION_ANGLE = 256;

TEST_F(EnemyCreation, AFullSideRefusesAndLeavesBothTablesAlone)
{
    // Each creation takes the next slot, so slot i is returned for the i-th call.
    for (int i = 0; i < ENEMY_SLOTS; i++)
        ASSERT_EQ(create_enemy(0, ENEMY_DART, 1000 * i, 0, CREATION_ANGLE, 0, 0), i);
    // A byte copy of the full side, so the refused call can be shown to write nothing at all.
    Enemy before[ENEMY_SLOTS];
    std::memcpy(before, enemies[0], sizeof before);

    EXPECT_EQ(create_enemy(0, ENEMY_PINWHEEL, 5, 5, 0, 0, 0), -1);
    EXPECT_EQ(std::memcmp(before, enemies[0], sizeof before), 0);
    // Side 1's table is separate and still empty.
    EXPECT_EQ(create_enemy(1, ENEMY_DART, 0, 0, CREATION_ANGLE, 0, 0), 0);
}

TEST_F(EnemyCreation, TakesTheLowestFreeSlotAgainOnceItIsRemoved)
{
    for (int i = 0; i < ENEMY_SLOTS; i++)
        create_enemy(1, ENEMY_SWOOPER, 0, 0, CREATION_ANGLE, 0, 0);
    // Frees only slot 0. The other ENEMY_SLOTS - 1 enemies stay live, so the next creation must
    // return 0 again.
    remove_enemy(1, 0);
    EXPECT_EQ(live_enemies(1), ENEMY_SLOTS - 1);
    EXPECT_EQ(create_enemy(1, ENEMY_DIVER, 0, 0, CREATION_ANGLE, 0, 0), 0);
    EXPECT_EQ(enemy(1, 0).type, ENEMY_DIVER);
}

TEST_F(EnemyCreation, ClearingFreesEveryEnemyOfBothSides)
{
    create_enemy(0, ENEMY_DART, 0, 0, 0, 0, 0);
    create_enemy(1, BOSS_CARRIER, 0, 0, 0, 0, 0);
    clear_enemies();
    EXPECT_EQ(live_enemies(0) + live_enemies(1), 0);
}

TEST_F(EnemyCreation, AReusedSlotStartsFreshButKeepsItsSpeedsRouteAndPhaseTimer)
{
    Enemy& old = enemy(0, 0);
    // Filling every byte with 0x55 makes any field the creator leaves alone read 0x55555555.
    // Setting the type to ENEMY_NONE marks the slot free.
    std::memset(&old, 0x55, sizeof old);
    old.type = ENEMY_NONE;

    // Position comes from the second and third arguments, and angle, aux1 and aux2 from the angle
    // (300). The last two arguments become the drift speeds. A swooper starts with 200 hit points.
    ASSERT_EQ(create_enemy(0, ENEMY_SWOOPER, 12000, -30000, 300, 7, 2500), 0);
    const Enemy& e = enemy(0, 0);
    EXPECT_EQ(e.x, 12000);
    EXPECT_EQ(e.y, -30000);
    EXPECT_EQ(e.hp, 200);
    for (int value : {e.angle, e.aux1, e.aux2})
        EXPECT_EQ(value, 300);
    for (int value : {e.turn_sign, e.turn_hold, e.persistent, e.fire_timer, e.burst_count, e.spin, e.step})
        EXPECT_EQ(value, 0);
    EXPECT_EQ(e.drift_x_speed, 7);
    EXPECT_EQ(e.drift_y_speed, 2500);
    // These three fields keep the stale fill, so creation does not reset them.
    EXPECT_EQ(e.x_speed, 0x55555555);
    EXPECT_EQ(e.step_timer, 0x55555555);
    EXPECT_EQ(e.path_x[0], 0x55555555);
}

// The values one type should start with at a given difficulty, when created at angle 256. A -1 in
// fire_timer or aux1 marks a value drawn at random.
struct StartCase {
    EnemyTypeId type;
    int difficulty;
    int fire_timer;
    int burst_count;
    int aux1;
    int aux2;
    int persistent;
};

TEST_F(EnemyCreation, EveryTypeTakesItsStartingValues)
{
    // The pinwheel's burst_count is 4 plus the difficulty (4, 5, 6 for difficulties 0, 1, 2). Only
    // BOSS_ORBIT and BOSS_CARRIER start persistent.
    const StartCase cases[] = {
        {ENEMY_PINWHEEL, 0, 4, 4, -1, 0, 0},
        {ENEMY_PINWHEEL, 1, 4, 5, -1, 0, 0},
        {ENEMY_PINWHEEL, 2, 4, 6, -1, 0, 0},
        {ENEMY_BEAMER, 1, 0, 0, 0, 0, 0},
        {ENEMY_DART, 1, 3000, 0, 256, 256, 0},
        {ENEMY_SCATTER_GUNSHIP, 1, 90, 0, 256, 256, 0},
        {ENEMY_TWIN_GUNSHIP, 1, 70, 3, 256, 256, 0},
        {ENEMY_POD, 1, 50, 0, 0, 256, 0},
        {ENEMY_BIG_POD, 1, 50, 0, 0, 256, 0},
        {ENEMY_SWOOPER, 1, 0, 0, 256, 256, 0},
        {ENEMY_DIVER, 1, 50, 0, 256, 256, 0},
        {ENEMY_CROSSFIRE, 1, 0, 0, 0, 0, 0},
        {ENEMY_HEAVY_GUNSHIP, 1, 50, 0, 0, 0, 0},
        {ENEMY_FLAPPER, 1, 0, 0, 256, 256, 0},
        // The quad gun's guns keep the creation angle as their base.
        {ENEMY_QUAD_GUN, 1, -1, 0, 256, 256, 0},
        {ENEMY_TWIN_FLAPPER, 1, 0, 0, 256, 256, 0},
        {ENEMY_FLAPPER_GUNNER, 1, 60, 0, 256, 256, 0},
        {BOSS_ORBIT, 1, 0, 0, 256, 256, 1},
        {ENEMY_ROTOR, 1, 0, 0, 0, 0, 0},
        {BOSS_CARRIER, 1, 0, 0, 256, 256, 1},
        {ENEMY_MINE, 1, 55, 0, 256, 256, 0},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", difficulty " << c.difficulty);
        // Each case starts from empty tables, so the creation always finds a free slot.
        clear_enemies();
        game.difficulty = c.difficulty;
        const Enemy& e = enemy(0, create_enemy(0, c.type, 0, 0, CREATION_ANGLE, 0, 0));
        // Hit points always come from the type table, not from the case.
        EXPECT_EQ(e.hp, enemy_types[c.type].hp);
        // -1: drawn at random, checked below.
        if (c.fire_timer != -1) {
            EXPECT_EQ(e.fire_timer, c.fire_timer);
        }
        EXPECT_EQ(e.burst_count, c.burst_count);
        if (c.aux1 != -1) {
            EXPECT_EQ(e.aux1, c.aux1);
        }
        EXPECT_EQ(e.aux2, c.aux2);
        EXPECT_EQ(e.persistent, c.persistent);
    }
}

TEST_F(EnemyCreation, TheFlapperWingsStartAtRest)
{
    for (EnemyTypeId type : {ENEMY_FLAPPER, ENEMY_TWIN_FLAPPER, ENEMY_FLAPPER_GUNNER}) {
        Enemy& e = enemy(0, 0);
        // Fields set to 9 beforehand show which ones creation resets.
        e.osc_rising = e.osc_speed = e.trail1 = e.trail2 = 9;
        create_enemy(0, type, 0, 0, CREATION_ANGLE, 0, 0);
        EXPECT_EQ(e.osc_rising, 0);
        EXPECT_EQ(e.osc_speed, 0);
        EXPECT_EQ(e.trail1, 0);
        // Only the gunner draws its second trail.
        EXPECT_EQ(e.trail2, type == ENEMY_FLAPPER_GUNNER ? 0 : 9);
        // Frees slot 0 so the next type is created there again.
        remove_enemy(0, 0);
    }
}

TEST_F(EnemyCreation, ThePinwheelDrawsItsSpinThenItsGunAngle)
{
    // Reseeding with the same value replays the same draws. The pinwheel first draws the sign of
    // its spin, then a gun angle of 0 to 1023 stored in aux1, and keeps the creation angle.
    srand(42);
    const int spin_is_negative = random_below(2);
    const int gun = random_below(1024);
    srand(42);
    const Enemy& e = enemy(0, create_enemy(0, ENEMY_PINWHEEL, 0, 0, CREATION_ANGLE, 0, 0));
    EXPECT_EQ(e.spin, spin_is_negative ? -10 : 10);
    EXPECT_EQ(e.aux1, gun);
    EXPECT_EQ(e.angle, CREATION_ANGLE);
}

TEST_F(EnemyCreation, SpinningCruisersDrawTheirSpinAndStartUnturned)
{
    struct SpinCase {
        EnemyTypeId type;
        int spin;
    };
    // Crossfire and rotor each make a single draw for the sign of their spin, 10 or 24, and start
    // at angle 0 whatever angle they were given.
    for (SpinCase c : {SpinCase{ENEMY_CROSSFIRE, 10}, SpinCase{ENEMY_ROTOR, 24}}) {
        srand(9);
        const int negative = random_below(2);
        srand(9);
        const Enemy& e = enemy(1, create_enemy(1, c.type, 0, 0, CREATION_ANGLE, 0, 0));
        EXPECT_EQ(e.spin, negative ? -c.spin : c.spin);
        EXPECT_EQ(e.angle, 0);
        remove_enemy(1, 0);
    }
}

TEST_F(EnemyCreation, FlowerCruisersWaitSeventyToEightyNineTicksForTheirFirstShot)
{
    for (EnemyTypeId type : {ENEMY_TRIDENT, ENEMY_STARBURST, ENEMY_QUAD_GUN, ENEMY_SCATTERER, ENEMY_CURLER}) {
        // Seeding with the type's own value gives each type a different draw. The first shot comes
        // after 70 + random_below(20), that is 70 to 89 ticks.
        srand(static_cast<unsigned>(type));
        const int wait = 70 + random_below(20);
        srand(static_cast<unsigned>(type));
        const Enemy& e = enemy(0, create_enemy(0, type, 0, 0, CREATION_ANGLE, 0, 0));
        EXPECT_EQ(e.fire_timer, wait);
        EXPECT_EQ(e.angle, 0);
        remove_enemy(0, 0);
    }
}

TEST_F(EnemyCreation, TypesWithoutRandomStartingValuesDrawNothing)
{
    // If none of these creations draws, the first draw afterwards equals the draw made before them
    // with the same seed.
    srand(5);
    const int next = random_below(1000);
    srand(5);
    for (EnemyTypeId type : {ENEMY_BEAMER, ENEMY_DART, ENEMY_POD, ENEMY_DIVER, ENEMY_FLAPPER_GUNNER, BOSS_CARRIER})
        create_enemy(0, type, 0, 0, CREATION_ANGLE, 0, 0);
    EXPECT_EQ(random_below(1000), next);
}

} // namespace
