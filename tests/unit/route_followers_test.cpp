// Route followers and drifters: waypoints reached or given up arm one shot
// 30 ticks later, the wings beat, the gunner fires its three arrows on its
// own cadence, divers drift and fire now and then.
#include "enemy_fixture.h"

#include "enemies/run_enemies.h"

namespace {

class RouteFollowers : public EnemyTest {
protected:
    void SetUp() override
    {
        EnemyTest::SetUp();
        // Straight below the enemies of these tests.
        player.x = 100000;
        player.y = 400000;
    }

    // A route follower heading straight down with a route of the given
    // waypoints.
    static int follower(EnemyTypeId type, int x, int y, std::vector<std::pair<int, int>> route, int hold = 100)
    {
        const int slot = create_enemy(0, type, x, y, 256, 0, 0);
        Enemy& e = enemies[0][slot];
        for (size_t i = 0; i < route.size(); i++) {
            e.path_x[i] = route[i].first;
            e.path_y[i] = route[i].second;
        }
        e.path_x[route.size()] = ROUTE_END;
        e.step_timer = hold;
        e.path_hold = hold;
        return slot;
    }

    static void run(int ticks)
    {
        for (int i = 0; i < ticks; i++)
            run_enemies();
    }
};

struct ArmedShotCase {
    EnemyTypeId type;
    int speed;
    int shots;
    int bullet_type;
    int colour;
    int sound;
};

TEST_F(RouteFollowers, AWaypointReachedArmsOneShotThirtyTicksLater)
{
    // The first waypoint lies in the enemy's own 15-pixel cell, so it is
    // reached on the first tick; the route then ends and the heading stays
    // straight down.
    const ArmedShotCase cases[] = {
        {ENEMY_DART, 3000, 1, EB_ORB, 0, SND_ZAP},
        {ENEMY_SWOOPER, 3000, 1, EB_ORB, 0, SND_ZAP},
        {ENEMY_FLAPPER, 4000, 1, EB_ARROW, 0, SND_TAP},
        {ENEMY_TWIN_FLAPPER, 3000, 2, EB_ARROW, 2, SND_TAP},
        {ENEMY_FLAPPER_GUNNER, 2200, 3, EB_ARROW, 1, SND_TAP},
    };
    for (const ArmedShotCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type);
        clear_enemies();
        clear_enemy_bullets();
        clear_clouds();
        recorded_requests.clear();
        const int slot = follower(c.type, 100000, 100000, {{101000, 101000}});
        const Enemy& e = enemy(0, slot);

        run(1);
        EXPECT_EQ(e.step, 1);
        EXPECT_EQ(e.step_timer, 100);
        EXPECT_EQ(e.fire_timer, 30);
        run(29);
        EXPECT_TRUE(bullets(0).empty());
        run(1);
        // Fired from where it stood at the start of its 31st tick.
        const int fired_y = 100000 + 30 * c.speed;
        const auto shots = bullets(0);
        ASSERT_EQ(static_cast<int>(shots.size()), c.shots);
        for (const EnemyBullet* b : shots) {
            EXPECT_EQ(b->type, c.bullet_type);
            EXPECT_EQ(b->colour, c.colour);
            EXPECT_EQ(b->x, 100000);
            EXPECT_EQ(b->y, fired_y);
        }
        EXPECT_EQ(effects_played(), std::vector<int>{c.sound});
        EXPECT_EQ(e.angle, 256);
        EXPECT_EQ(e.x, 100000);
        EXPECT_EQ(e.y, 100000 + 31 * c.speed);
    }
}

TEST_F(RouteFollowers, TheSmallFightersPuffAsTheyFireAndThenDisarm)
{
    const int slot = follower(ENEMY_DART, 100000, 100000, {{101000, 101000}});
    run(31);
    const auto puffs = live_clouds(0);
    ASSERT_EQ(puffs.size(), 1u);
    EXPECT_EQ(puffs[0]->type, CL_BURST);
    EXPECT_EQ(puffs[0]->x, 100000);
    EXPECT_EQ(puffs[0]->y, 190000);
    EXPECT_EQ(puffs[0]->y_speed, 3000);
    EXPECT_EQ(enemy(0, slot).fire_timer, 5000);
    run(200);
    EXPECT_EQ(bullets(0).size(), 1u);
}

TEST_F(RouteFollowers, TheGunnerKeepsFiringEveryFiftyLessSevenPerDifficultyStep)
{
    for (int difficulty : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "difficulty " << difficulty);
        clear_enemies();
        clear_enemy_bullets();
        game.difficulty = difficulty;
        follower(ENEMY_FLAPPER_GUNNER, 100000, 100000, {{101000, 101000}});
        const int interval = 50 - 7 * difficulty;
        run(31 + interval - 1);
        EXPECT_EQ(bullets(0).size(), 3u);
        run(1);
        EXPECT_EQ(bullets(0).size(), 6u);
    }
}

TEST_F(RouteFollowers, NothingIsFiredFromBelowTheBottomEdge)
{
    const int dart = follower(ENEMY_DART, 100000, 480000 - 30 * 3000, {{101000, 480000 - 30 * 3000}});
    run(31);
    EXPECT_TRUE(bullets(0).empty());
    EXPECT_EQ(enemy(0, dart).fire_timer, 5000);
    EXPECT_TRUE(effects_played().empty());

    // The gunner is still heard.
    clear_enemies();
    follower(ENEMY_FLAPPER_GUNNER, 100000, 480000 - 30 * 2200, {{101000, 480000 - 30 * 2200}});
    run(31);
    EXPECT_TRUE(bullets(0).empty());
    EXPECT_EQ(effects_played(), std::vector<int>{SND_TAP});
}

TEST_F(RouteFollowers, AWaypointCountsAsReachedAnywhereInItsCell)
{
    struct CellCase {
        int waypoint_x;
        int step;
    };
    for (CellCase c : {CellCase{15000, 1}, CellCase{29999, 1}, CellCase{30000, 0}}) {
        clear_enemies();
        const int slot = follower(ENEMY_DART, 29999, 100000, {{c.waypoint_x, 100000}, {15000, 400000}});
        run(1);
        EXPECT_EQ(enemy(0, slot).step, c.step) << "waypoint x " << c.waypoint_x;
    }
}

TEST_F(RouteFollowers, AWaypointNotReachedInTimeIsGivenUpAndArmsTheShot)
{
    const int slot = follower(ENEMY_SWOOPER, 100000, 100000, {{300000, 400000}, {20000, 400000}}, 5);
    const Enemy& e = enemy(0, slot);
    run(5);
    EXPECT_EQ(e.step, 0);
    EXPECT_EQ(e.step_timer, 0);
    run(1);
    EXPECT_EQ(e.step, 1);
    EXPECT_EQ(e.step_timer, 5);
    EXPECT_EQ(e.fire_timer, 30);
}

TEST_F(RouteFollowers, AFullRouteOfFortyWaypointsEndsAfterTheLast)
{
    // Below the steering floor the heading stays straight down at 3 pixels
    // a tick; every waypoint lies where the enemy will be on its tick, so
    // it takes one a tick. Each waypoint allows one tick only, so a route
    // read on past its end would soon be given up step after step.
    const int slot = create_enemy(0, ENEMY_DART, 100000, 420000, 256, 0, 0);
    Enemy& e = enemy(0, slot);
    for (int i = 0; i < ROUTE_LENGTH; i++) {
        e.path_x[i] = 100000;
        e.path_y[i] = 420000 + 3000 * i;
    }
    e.step_timer = e.path_hold = 1;
    run(ROUTE_LENGTH);
    EXPECT_EQ(e.step, ROUTE_LENGTH);
    run(2);
    EXPECT_EQ(e.step, ROUTE_LENGTH) << "past the last entry the route has ended";
    EXPECT_EQ(e.y, 420000 + (ROUTE_LENGTH + 2) * 3000);
}

TEST_F(RouteFollowers, AnEmptyRouteFliesStraightAndNeverFires)
{
    const int slot = follower(ENEMY_DART, 100000, 100000, {});
    run(40);
    const Enemy& e = enemy(0, slot);
    EXPECT_EQ(e.angle, 256);
    EXPECT_EQ(e.x, 100000);
    EXPECT_EQ(e.y, 100000 + 40 * 3000);
    EXPECT_EQ(e.step, 0);
    EXPECT_TRUE(bullets(0).empty());
}

TEST_F(RouteFollowers, BelowTheSteeringFloorTheHeadingIsKept)
{
    // The waypoint is far to the right, but the enemy is in the lowest 60
    // pixels.
    const int slot = follower(ENEMY_FLAPPER, 100000, 420000, {{300000, 420000}});
    run(3);
    EXPECT_EQ(enemy(0, slot).angle, 256);
}

struct WingCase {
    EnemyTypeId type;
    int ticks;
    int wing;
    int previous;
    int speed;
    int rising;
};

TEST_F(RouteFollowers, FlappersBeatTheirWings)
{
    // Worked tick by tick from the creation value 256: the wing falls,
    // speeding up to its fastest fall, turns below -127, and rises again.
    const WingCase cases[] = {
        {ENEMY_FLAPPER, 1, 241, 256, -15, 0},  {ENEMY_FLAPPER, 3, 171, 211, -40, 0},
        {ENEMY_FLAPPER, 11, -149, -109, -40, 1}, {ENEMY_FLAPPER, 12, -174, -149, -25, 1},
        {ENEMY_FLAPPER, 19, 71, -9, 80, 0},    {ENEMY_FLAPPER_GUNNER, 11, -149, -109, -40, 1},
        {ENEMY_TWIN_FLAPPER, 2, 161, 221, -60, 0}, {ENEMY_TWIN_FLAPPER, 7, -139, -79, -60, 1},
        {ENEMY_TWIN_FLAPPER, 12, 86, -29, 115, 0},
    };
    for (const WingCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " after " << c.ticks << " ticks");
        clear_enemies();
        const int slot = follower(c.type, 100000, 100000, {});
        run(c.ticks);
        const Enemy& e = enemy(0, slot);
        EXPECT_EQ(e.aux1, c.wing);
        EXPECT_EQ(e.aux2, c.previous);
        EXPECT_EQ(e.osc_speed, c.speed);
        EXPECT_EQ(e.osc_rising, c.rising);
    }
}

TEST_F(RouteFollowers, TheGunnersWingTrailLagsOneAndTwoBeatsBehind)
{
    const int slot = follower(ENEMY_FLAPPER_GUNNER, 100000, 100000, {});
    run(3);
    // Wing values after ticks 1, 2, 3: 241, 211, 171; the trail shifts
    // before each beat.
    const Enemy& e = enemy(0, slot);
    EXPECT_EQ(e.aux1, 171);
    EXPECT_EQ(e.aux2, 211);
    EXPECT_EQ(e.trail1, 241);
    EXPECT_EQ(e.trail2, 256);
}

TEST_F(RouteFollowers, DiversDriftAndFireEveryHundredLessFifteenPerDifficultyStep)
{
    for (int difficulty : {0, 2}) {
        SCOPED_TRACE(testing::Message() << "difficulty " << difficulty);
        clear_enemies();
        clear_enemy_bullets();
        clear_clouds();
        game.difficulty = difficulty;
        const int slot = create_enemy(0, ENEMY_DIVER, 100000, 100000, 256, 500, 2500);
        run(49);
        EXPECT_TRUE(bullets(0).empty());
        run(1);
        auto shots = bullets(0);
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_EQ(shots[0]->x, 100000 + 49 * 500);
        EXPECT_EQ(shots[0]->y, 100000 + 49 * 2500);
        EXPECT_EQ(shots[0]->colour, 2);
        const auto puffs = live_clouds(0);
        ASSERT_EQ(puffs.size(), 1u);
        EXPECT_EQ(puffs[0]->variant, 2);
        EXPECT_EQ(puffs[0]->x_speed, 500);

        const int interval = 100 - 15 * difficulty;
        run(interval - 1);
        EXPECT_EQ(bullets(0).size(), 1u);
        run(1);
        EXPECT_EQ(bullets(0).size(), 2u);
        const Enemy& e = enemy(0, slot);
        EXPECT_EQ(e.x, 100000 + (50 + interval) * 500);
        EXPECT_EQ(e.y, 100000 + (50 + interval) * 2500);
    }
}

} // namespace
