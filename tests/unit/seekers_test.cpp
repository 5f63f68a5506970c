// Seekers: their launch, homing and strike, the search for a new target
// when theirs is removed, circling the ship while their side is empty, and
// burning out.
#include "arsenal_fixture.h"

#include "enemies/enemy_damage.h"
#include "enemies/seeker_targets.h"
#include "player/player_shots.h"
#include "player/seeker_flight.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class Seekers : public ArsenalTest {
protected:
    // Gives direct access to a slot of the shared seekers array that the functions under test read
    // and change.
    static Seeker& seeker(int side, int slot) { return seekers[side][slot]; }

    // Runs the seeker until it is gone or `limit` ticks have passed;
    // returns the ticks it flew.
    static int fly(int side, int slot, int limit)
    {
        int ticks = 0;
        // Each run_seeker call is one tick, and the loop ends when the seeker turns inactive or
        // when limit ticks have run.
        while (seeker(side, slot).active && ticks < limit) {
            run_seeker(side, slot);
            ticks++;
        }
        return ticks;
    }
};

TEST_F(Seekers, ALaunchStartsFiveUnitsOutAlongItsAngleWithAPuff)
{
    // Angle 256 points straight down, so the 5000-unit speed all goes to y, and the seeker starts
    // 5000 below the ship at y 350000. The timer of 160 is the number of ticks before it burns
    // out.
    create_seeker(1, 256, 7);
    const Seeker& s = seeker(1, 0);
    EXPECT_EQ(s.active, 1);
    EXPECT_EQ(s.x, 160000);
    EXPECT_EQ(s.y, 355000);
    EXPECT_EQ(s.angle, 256);
    EXPECT_EQ(s.x_speed, 0);
    EXPECT_EQ(s.y_speed, 5000);
    EXPECT_EQ(s.target, 7);
    EXPECT_EQ(s.timer, 160);
    ASSERT_EQ(live_clouds(1).size(), 1u);
    const Cloud& puff = *live_clouds(1)[0];
    EXPECT_EQ(puff.type, CL_DRIFT);
    EXPECT_EQ(puff.x, 160000);
    EXPECT_EQ(puff.y, 355000);
    EXPECT_EQ(puff.y_speed, 1000);
    EXPECT_GE(puff.life, 25);
    EXPECT_LT(puff.life, 33);
}

TEST_F(Seekers, NoRoomNoSeekerAndNoPuff)
{
    // The loop fills every one of the SEEKER_SLOTS slots. Clearing the clouds before the extra
    // launch shows that a refused launch makes no puff either.
    for (int i = 0; i < SEEKER_SLOTS; i++)
        create_seeker(0, 0, NO_TARGET);
    clear_clouds();
    create_seeker(0, 0, NO_TARGET);
    // The count stays at 24, the slots the loop filled, because the extra launch found no free
    // slot.
    EXPECT_EQ(flying_seekers(0).size(), 24u);
    EXPECT_TRUE(live_clouds(0).empty());
}

TEST_F(Seekers, ASeekerTurnsAroundOntoItsTargetAndStrikesForFourHundred)
{
    const int target = create_enemy(0, ENEMY_PINWHEEL, 160000, 150000, 0, 0, 0);
    // The seeker is launched straight down, pointing away from the target, so it must turn round
    // before it can strike.
    create_seeker(0, 256, target); // launched straight down, away from it
    // It swings round in steps of 130 and weaves about its course on the
    // way up the 200 pixels.
    const int ticks = fly(0, 0, 160);
    EXPECT_LT(ticks, 60);
    EXPECT_FALSE(seeker(0, 0).active);
    // A strike takes 400 from the enemy's 8000, leaving 7600.
    EXPECT_EQ(enemy(0, target).hp, 7600);
    EXPECT_EQ(cloud_counts(0)[CL_SMOKE], 1);
    // One trail is left for each tick flown, plus one smoke for the strike.
    EXPECT_EQ(cloud_counts(0)[CL_TRAIL], ticks);
}

TEST_F(Seekers, EachTickLeavesATrailBackToWhereItWas)
{
    create_seeker(0, 0, NO_TARGET);
    const int x = seeker(0, 0).x;
    const int y = seeker(0, 0).y;
    clear_clouds();
    run_seeker(0, 0);
    ASSERT_EQ(live_clouds(0).size(), 1u);
    const Cloud& trail = *live_clouds(0)[0];
    EXPECT_EQ(trail.type, CL_TRAIL);
    EXPECT_EQ(trail.life, 11);
    EXPECT_EQ(trail.x, seeker(0, 0).x);
    EXPECT_EQ(trail.x2, x);
    EXPECT_EQ(trail.y2, y);
    // Thrust 600 along its heading on top of 5000, then 5% drag.
    EXPECT_EQ(trail.x - x, 5600);
    EXPECT_EQ(seeker(0, 0).x_speed, 5320);
}

TEST_F(Seekers, WhenItsTargetIsRemovedASeekerChasesTheNearestEnemyLeft)
{
    const int near = create_enemy(0, ENEMY_PINWHEEL, 160000, 250000, 0, 0, 0);
    const int far = create_enemy(0, ENEMY_PINWHEEL, 60000, 100000, 0, 0, 0);
    const int farther = create_enemy(0, ENEMY_PINWHEEL, 300000, 20000, 0, 0, 0);
    // Angle 768 points up, so both seekers start near (160000, 345000), much closer to near than
    // to far or farther.
    create_seeker(0, 768, near);
    create_seeker(0, 768, far);
    // This enemy on side 1 lies closer than any on side 0 but is never chosen, because each side
    // searches only its own enemies.
    create_enemy(1, ENEMY_PINWHEEL, 160000, 340000, 0, 0, 0);

    destroy_enemy(0, near);
    EXPECT_EQ(seeker(0, 0).target, far);
    EXPECT_EQ(seeker(0, 1).target, far); // never chasing it, left alone

    remove_enemy(0, far);
    // With far gone, farther is the only enemy left on side 0, so both seekers switch to it.
    EXPECT_EQ(seeker(0, 0).target, farther);
    EXPECT_EQ(seeker(0, 1).target, farther);

    // The last enemy of the side gone: nothing to chase.
    remove_enemy(0, farther);
    EXPECT_EQ(seeker(0, 0).target, NO_TARGET);
    EXPECT_EQ(seeker(0, 1).target, NO_TARGET);
}

TEST_F(Seekers, TwoEnemiesAtTheSameDistanceTheLowerSlotIsChosen)
{
    create_seeker(0, 768, NO_TARGET);
    const Seeker& s = seeker(0, 0);
    // The two darts 50000 either side are equally near, and the dart 30000 above would be nearer
    // but is removed before the search.
    create_enemy(0, ENEMY_DART, s.x + 50000, s.y, 0, 0, 0);
    create_enemy(0, ENEMY_DART, s.x - 50000, s.y, 0, 0, 0);
    create_enemy(0, ENEMY_DART, s.x, s.y - 30000, 0, 0, 0);
    remove_enemy(0, 2);
    seeker_find_target(0, 0);
    // The tie goes to slot 0, the lower of the two equal darts.
    EXPECT_EQ(s.target, 0);
    EXPECT_EQ(enemy(0, 0).target_distance, 500);
    EXPECT_EQ(enemy(0, 2).target_distance, 700000);
}

TEST_F(Seekers, WithTheSideEmptyItCirclesTheShipAndLooksAgainEveryFifthTick)
{
    create_seeker(0, 256, NO_TARGET);
    double farthest = 0;
    for (int tick = 0; tick < 100; tick++) {
        run_seeker(0, 0);
        farthest = std::max(farthest, std::hypot(seeker(0, 0).x - 160000.0, seeker(0, 0).y - 350000.0));
    }
    // After 100 ticks the 160-tick timer stands at 60. The seeker has stayed within 100000 of the
    // ship while its side is empty.
    EXPECT_EQ(seeker(0, 0).timer, 60);
    EXPECT_EQ(seeker(0, 0).target, NO_TARGET);
    EXPECT_LT(farthest, 100000.0);

    // An enemy appears on a tick that starts at 59: the search of the tick
    // that starts at 55 finds it.
    run_seeker(0, 0);
    const int appeared = create_enemy(0, ENEMY_PINWHEEL, 20000, 20000, 0, 0, 0);
    // On the ticks that start at 59, 58, 57 and 56 there is no search, so the new enemy is not yet
    // found.
    for (int timer = 59; timer > 55; timer--) {
        run_seeker(0, 0);
        EXPECT_EQ(seeker(0, 0).target, NO_TARGET) << "timer " << timer;
    }
    // This tick starts at 55, a multiple of five, so its search finds the enemy.
    run_seeker(0, 0);
    EXPECT_EQ(seeker(0, 0).target, appeared);
}

struct StrikeCase {
    const char* where;
    int dx, dy;
    bool strikes;
};

TEST_F(Seekers, ASeekerStrikesWithinACircleOfTheEnemysHalfSize)
{
    // The dart's half size is 20000, so hits are tested against a circle of that radius, not its
    // box. A point at (14000, -14000) lies about 19800 away and hits. A point at (18000, 18000)
    // lies about 25500 away and misses, though it is inside the box.
    const StrikeCase cases[] = {
        {"centre", 0, 0, true},
        {"edge of the circle", 20000, 0, true},
        {"inside the circle near the corner", 14000, -14000, true},
        {"corner of the box, outside the circle", 18000, 18000, false},
        {"just outside the box", 0, 20001, false},
    };
    for (const StrikeCase& c : cases) {
        SCOPED_TRACE(c.where);
        // Calling SetUp again resets the arsenal state, so each case starts with an empty side.
        SetUp();
        const int target = create_enemy(0, ENEMY_DART, 100000, 100000, 0, 0, 0);
        create_seeker(0, 0, target);
        // The seeker is placed by hand so that only the hit test decides, with no flight in
        // between.
        seeker(0, 0).x = 100000 + c.dx;
        seeker(0, 0).y = 100000 + c.dy;
        clear_clouds();
        EXPECT_EQ(seeker_hits_enemy(0, 0), c.strikes ? 1 : 0);
        EXPECT_EQ(seeker(0, 0).active, c.strikes ? 0 : 1);
        EXPECT_EQ(enemy(0, target).type, c.strikes ? ENEMY_NONE : ENEMY_DART);
    }
}

TEST_F(Seekers, OutOfFuelASeekerGoesUpInSmoke)
{
    create_seeker(0, 768, NO_TARGET);
    // A seeker with no target flies all 159 ticks its 160-tick timer allows before the last one.
    EXPECT_EQ(fly(0, 0, 159), 159);
    clear_clouds(); // room for the smoke among 159 trails
    EXPECT_EQ(fly(0, 0, 1000), 1);
    // The last tick still leaves its trail and then adds the burnout smoke.
    EXPECT_EQ(cloud_counts(0), (std::map<int, int>{{CL_TRAIL, 1}, {CL_SMOKE, 1}}));
    EXPECT_TRUE(flying_seekers(0).empty());
}

TEST_F(Seekers, AStrikeOnTheLastTickMakesOnlyTheStrikesSmoke)
{
    const int target = create_enemy(0, ENEMY_PINWHEEL, 100000, 100000, 0, 0, 0);
    create_seeker(0, 0, target);
    Seeker& s = seeker(0, 0);
    // Placed 5000 from the enemy's centre with one tick of fuel, the seeker strikes on the same
    // tick its fuel runs out. Only one smoke is made, not a second one for burning out.
    s.x = 95000;
    s.y = 100000;
    s.timer = 1;
    run_seeker(0, 0);
    EXPECT_FALSE(s.active);
    EXPECT_EQ(cloud_counts(0)[CL_SMOKE], 1);
    EXPECT_EQ(enemy(0, target).hp, 7600);
}

TEST_F(Seekers, SeekersFlyWithTheShotsAndOnlyHitTheirOwnSide)
{
    const int other = create_enemy(1, ENEMY_PINWHEEL, 160000, 360000, 0, 0, 0);
    create_seeker(0, 256, NO_TARGET);
    for (int tick = 0; tick < 3; tick++)
        run_player_bullets();
    // Each run_player_bullets call also moves the seekers: three calls take 3 ticks off the timer
    // of 160.
    EXPECT_EQ(seeker(0, 0).timer, 157);
    // The side 1 enemy right beside the seeker's path keeps all 8000 hp, because a seeker from
    // side 0 strikes only side 0 enemies.
    EXPECT_EQ(enemy(1, other).hp, 8000);
}

} // namespace
