// Effect clouds: creation into the lowest free slot, movement, ageing and
// the behaviours that spray, hold or grow.
#include "projectiles/clouds.h"

#include "core/game_state.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class Clouds : public testing::Test {
protected:
    void SetUp() override
    {
        clear_clouds();
        // A fixed seed keeps the random sprays the same on every run.
        srand(11);
        game.tick_count = 0;
    }
    static int live(int side)
    {
        int count = 0;
        for (const Cloud& c : clouds[side])
            count += c.type != CL_NONE;
        return count;
    }
    // Runs until the slot is free; returns how many updates it survived.
    static int updates_survived(int side, int slot, int limit = 1000)
    {
        for (int n = 0; n < limit; n++) {
            run_clouds();
            if (clouds[side][slot].type == CL_NONE)
                return n;
        }
        return limit;
    }
};

TEST_F(Clouds, TakesTheLowestFreeSlotAndReportsAFullSide)
{
    EXPECT_EQ(create_cloud(1, CL_BURST, 0, 0, 0, 0, 0, 10), 0);
    EXPECT_EQ(create_cloud(1, CL_BURST, 0, 0, 0, 0, 0, 10), 1);
    remove_cloud(1, 0);
    EXPECT_EQ(create_cloud(1, CL_RING, 0, 0, 0, 0, 0, 10), 0);
    for (int i = 2; i < CLOUD_SLOTS; i++)
        create_cloud(1, CL_RING, 0, 0, 0, 0, 0, 10);
    // A full side reports -1, and the other side stays empty throughout.
    EXPECT_EQ(create_cloud(1, CL_RING, 0, 0, 0, 0, 0, 10), -1);
    EXPECT_EQ(live(0), 0);
}

TEST_F(Clouds, KeepsTheOtherEndAndHoldOfTheSlot)
{
    const int slot = create_cloud(0, CL_TRAIL, 0, 0, 0, 0, 0, 1);
    clouds[0][slot].x2 = 123;
    clouds[0][slot].hold = 9;
    remove_cloud(0, slot);
    create_cloud(0, CL_BOLT, 3, 5, 5, 0, 0, 4);
    // Neither removing nor creating a cloud resets x2 or hold, so a new cloud inherits them from
    // the slot's last user.
    EXPECT_EQ(clouds[0][slot].x2, 123);
    EXPECT_EQ(clouds[0][slot].hold, 9);
}

struct LifeCase {
    const char* name;
    CloudType type;
    int life;
    int survives;
};

TEST_F(Clouds, AgeByTheirKind)
{
    const LifeCase cases[] = {
        {"life 1 goes at once", CL_RING, 1, 0},
        {"a ring lives its life", CL_RING, 20, 19},
        {"a big thick ring ages twice as fast", CL_BIG_THICK_RING, 50, 24},
        {"a streak never survives its first update", CL_STREAK, 12, 0},
    };
    for (const LifeCase& c : cases) {
        clear_clouds();
        const int slot = create_cloud(0, c.type, 0, 100000, 100000, 0, 0, c.life);
        EXPECT_EQ(updates_survived(0, slot), c.survives) << c.name;
    }
}

TEST_F(Clouds, BurstsAndSmokeSlowDownAsTheyMove)
{
    create_cloud(0, CL_BURST, 0, 100000, 100000, 1000, -2000, 30);
    run_clouds();
    // Speed is scaled to 90% first, then added to the position: 1000 becomes 900, and x moves 900.
    EXPECT_EQ(clouds[0][0].x_speed, 900);
    EXPECT_EQ(clouds[0][0].y_speed, -1800);
    EXPECT_EQ(clouds[0][0].x, 100900);
    EXPECT_EQ(clouds[0][0].y, 98200);
    EXPECT_EQ(clouds[0][0].life, 29);
}

TEST_F(Clouds, LeaveWhenTheyDriftFarOutside)
{
    create_cloud(0, CL_RING, 0, 509000, 100000, 999, 0, 100);
    create_cloud(0, CL_RING, 0, 509000, 100000, 1000, 0, 100);
    create_cloud(0, CL_RING, 0, -48999, 100000, -1000, 0, 100);
    run_clouds();
    // 509000 + 999 stays and 509000 + 1000 = 510000 leaves. On the left, -49999 stays, and the
    // next move to -50999 leaves.
    EXPECT_NE(clouds[0][0].type, CL_NONE);
    EXPECT_EQ(clouds[0][1].type, CL_NONE);
    EXPECT_NE(clouds[0][2].type, CL_NONE);
    run_clouds();
    EXPECT_EQ(clouds[0][2].type, CL_NONE);
}

TEST_F(Clouds, AStreakLaysOnePuffPerTickOfLife)
{
    create_cloud(1, CL_STREAK, 2, 160000, 200000, 3000, 0, 9);
    run_clouds();
    EXPECT_EQ(clouds[1][0].type, CL_NONE);
    int puffs = 0;
    for (const Cloud& c : clouds[1])
        if (c.type == CL_STREAK_PUFF) {
            puffs++;
            EXPECT_EQ(c.variant, 2);
        }
    EXPECT_EQ(puffs, 9);
    // The first puff was laid with the streak's full life: it holds least.
    EXPECT_EQ(clouds[1][1].hold, 20 - 9 / 2 - 1);
}

TEST_F(Clouds, AStreakPuffHoldsThenBecomesABurst)
{
    const int slot = create_cloud(0, CL_STREAK_PUFF, 1, 100000, 100000, 0, 0, 10);
    clouds[0][slot].hold = 7;
    // While held, the puff neither ages nor changes kind. On the eighth update it turns into a
    // burst and loses its first point of life.
    for (int i = 0; i < 7; i++) {
        run_clouds();
        EXPECT_EQ(clouds[0][slot].life, 10);
        EXPECT_EQ(clouds[0][slot].type, CL_STREAK_PUFF);
    }
    run_clouds();
    EXPECT_EQ(clouds[0][slot].type, CL_BURST);
    EXPECT_EQ(clouds[0][slot].life, 9);
}

TEST_F(Clouds, AFireSpraysBurstsOnEveryThirdTickOfItsLife)
{
    create_cloud(0, CL_FIRE, 1, 100000, 100000, 0, 0, 10);
    // Sprays come on lives that are multiples of 3 (9, 6, 3).
    run_clouds(); // life 10: quiet
    EXPECT_EQ(live(0), 1);
    run_clouds(); // life 9: sprays
    EXPECT_EQ(live(0), 2);
    EXPECT_EQ(clouds[0][1].type, CL_BURST);
    EXPECT_EQ(clouds[0][1].variant, 1);
}

TEST_F(Clouds, FlaresGrowWhileTheirHoldIsHighThenShrink)
{
    const int flare = create_cloud(0, CL_WAVE_FLARE, 0, 100000, 100000, 0, 0, 30);
    clouds[0][flare].hold = 1;
    game.tick_count = 1; // not a multiple of 3: the hold stays
    run_clouds();
    EXPECT_EQ(clouds[0][flare].life, 30);
    // With hold still above its floor, the flare grows its variant and does not age.
    EXPECT_EQ(clouds[0][flare].variant, 10);

    clouds[0][flare].hold = -2;
    game.tick_count = 3; // a multiple of 3, but the hold is at its floor
    run_clouds();
    // At the hold floor on a multiple-of-3 tick it ages by 3.
    EXPECT_EQ(clouds[0][flare].life, 27);
    EXPECT_EQ(clouds[0][flare].hold, -2);
}

} // namespace
