// The swap boss: one breathing cycle tick by tick, its three patterns, the
// jump to the other playfield (also onto a full side), the mines it drops
// there and what they fire, and its death.
#include "boss_fixture.h"

#include "enemies/boss_behaviours.h"
#include "enemies/boss_spawners.h"
#include "enemies/enemy_damage.h"

#include <set>

namespace {

// Position in thousandths of a pixel, as the 22000 for twenty-two pixels in the mine edge test
// shows. It is where the swap boss's body stands after spawning and after each jump, and where its
// shots start.
constexpr int HOME_X = 160000;
constexpr int HOME_Y = 120000;

// Pins down the spawn's random side and supplies mines that stay put, so each test starts from a
// known boss state.
class SwapBoss : public BossTest {
protected:
    // The swap boss on `side`, fully open with nothing due.
    static Enemy& swap_on(int side)
    {
        // The spawn picks the boss's side from the random draws, so seeds are tried from 1 upward
        // until one puts it on `side`. Clearing before each try keeps bodies from earlier tries
        // out of the table.
        for (unsigned seed = 1;; seed++) {
            clear_enemies();
            srand(seed);
            spawn_swap_boss();
            if (boss.side == side)
                break;
        }
        // Fully open with every timer at 1000, nothing fires, launches or closes during a test
        // until the test lowers a timer itself.
        boss.swap_state = SWAP_OPEN;
        boss.swap_size = 100;
        boss.open_timer = 1000;
        boss.launch_timer = 1000;
        Enemy& e = body();
        e.fire_timer = 1000;
        return e;
    }

    static void add_mines(int side, int count)
    {
        for (int i = 0; i < count; i++) {
            // Zero speeds keep each mine where it was made, so counts and positions depend only on
            // the boss.
            const int slot = create_enemy(side, ENEMY_MINE, 100000, 300000, 0, 0, 0);
            enemies[side][slot].x_speed = 0;
            enemies[side][slot].y_speed = 0;
        }
    }
};

TEST_F(SwapBoss, OpensFiresDropsMinesClosesAndJumps)
{
    // From 10, the opening grows by a rate that rises by one every sixth
    // tick: open on tick 36. The first volley comes 10 ticks later, then
    // every 40 (normal); the first mine on tick 136, 100 ticks of being
    // open, then every 41. After 270 ticks open it closes, its rate falling
    // by one every sixth tick, and at 20 (tick 338) it jumps.
    spawn_swap_boss();
    const int side = boss.side;
    // Through tick 35 it is still opening; tick 36 completes it.
    tick(35);
    EXPECT_EQ(boss.swap_state, SWAP_OPENING);
    tick();
    EXPECT_EQ(boss.swap_state, SWAP_OPEN);
    EXPECT_EQ(boss.swap_size, 100);
    EXPECT_EQ(boss.open_timer, 270);
    // Ticks 37 to 45 fire nothing; tick 46, ten after opening, brings the first ring of 16 balls.
    tick(9);
    EXPECT_TRUE(bullets(side).empty());
    tick();
    EXPECT_EQ(bullets_of(side, EB_BALL).size(), 16u);
    // No mine through tick 135; tick 136, a hundred ticks after opening, drops the first one on
    // the other side.
    tick(89);
    EXPECT_EQ(count_enemies(1 - side, ENEMY_MINE), 0);
    tick();
    EXPECT_EQ(count_enemies(1 - side, ENEMY_MINE), 1);
    // Runs to tick 305; tick 306 is 270 ticks after opening and starts the close.
    tick(169);
    EXPECT_EQ(boss.swap_state, SWAP_OPEN);
    tick();
    EXPECT_EQ(boss.swap_state, SWAP_CLOSING);
    // Volleys on ticks 46 to 286, mines on ticks 136 to 300.
    EXPECT_EQ(bullets_of(side, EB_BALL).size(), 16u * 7);
    EXPECT_EQ(count_enemies(1 - side, ENEMY_MINE), 5);
    // Through tick 337 the closing boss stays where it is; tick 338 is the jump.
    tick(31);
    EXPECT_EQ(boss.side, side);
    EXPECT_EQ(bullets_of(side, EB_BALL).size(), 16u * 7) << "no fire while closing";
    tick();
    EXPECT_EQ(boss.side, 1 - side);
    EXPECT_EQ(boss.other_side, side);
    EXPECT_EQ(count_enemies(side, BOSS_SWAP), 0);
    EXPECT_EQ(count_enemies(1 - side, BOSS_SWAP), 1);
    EXPECT_EQ(boss.swap_state, SWAP_OPENING);
    EXPECT_EQ(body().x, HOME_X);
    EXPECT_EQ(body().y, HOME_Y);
    // The mines stay where they were dropped.
    EXPECT_EQ(count_enemies(1 - side, ENEMY_MINE), 5);
}

// One firing case: the pattern, the difficulty and the fire_timer expected right after the shot.
struct SwapPatternCase {
    int pattern;
    int difficulty;
    int next_shot;
};

TEST_F(SwapBoss, ARingOfSixteenBallsFromTwentyPixelsOut)
{
    for (const SwapPatternCase& c : {SwapPatternCase{0, 0, 50}, SwapPatternCase{0, 2, 30}}) {
        clear_enemy_bullets();
        recorded_requests.clear();
        game.difficulty = c.difficulty;
        Enemy& e = swap_on(1);
        e.fire_timer = 1;
        tick();
        EXPECT_TRUE(bullets(0).empty());
        const auto balls = bullets_of(1, EB_BALL);
        ASSERT_EQ(balls.size(), 16u);
        // The ring's turn comes from the first ball; 16 balls 64 apart cover a full turn of 1024.
        const int g = balls[0]->angle;
        for (int i = 0; i < 16; i++) {
            expect_flight(*balls[i], HOME_X, HOME_Y, g + 64 * i, 20000, 1500);
            EXPECT_EQ(balls[i]->angle, g + 64 * i);
            EXPECT_EQ(balls[i]->colour, 0);
        }
        EXPECT_EQ(e.fire_timer, c.next_shot);
        EXPECT_EQ(effects_played(), std::vector<int>{SND_TAP});
    }
}

TEST_F(SwapBoss, AStarInARandomDirection)
{
    for (const SwapPatternCase& c : {SwapPatternCase{1, 0, 30}, SwapPatternCase{1, 2, 20}}) {
        clear_enemy_bullets();
        game.difficulty = c.difficulty;
        Enemy& e = swap_on(0);
        boss.swap_pattern = c.pattern;
        e.fire_timer = 1;
        tick();
        const auto stars = bullets_of(0, EB_STAR);
        ASSERT_EQ(stars.size(), 1u);
        const EnemyBullet& star = *stars[0];
        expect_flight(star, HOME_X, HOME_Y, star.angle, 20000, 1500);
        EXPECT_EQ(star.colour, 1);
        EXPECT_EQ(std::abs(star.spin), 1);
        EXPECT_EQ(e.fire_timer, c.next_shot);
    }
}

TEST_F(SwapBoss, ArrowPairsMirroredAboutTheVerticalTurnWithItsSecondRotation)
{
    for (const SwapPatternCase& c : {SwapPatternCase{2, 0, 7}, SwapPatternCase{2, 2, 5}}) {
        clear_enemy_bullets();
        recorded_requests.clear();
        game.difficulty = c.difficulty;
        Enemy& e = swap_on(0);
        boss.swap_pattern = c.pattern;
        e.aux1 = 100;
        e.fire_timer = 1;
        tick();
        // Turned on to 112; its mirror image is 1536 - 112.
        const auto arrows = bullets_of(0, EB_ARROW);
        ASSERT_EQ(arrows.size(), 2u);
        expect_flight(*arrows[0], HOME_X, HOME_Y, 112, 20000, 0);
        EXPECT_EQ(arrows[0]->angle, 112);
        expect_flight(*arrows[1], HOME_X, HOME_Y, 1424, 20000, 0);
        EXPECT_EQ(arrows[1]->angle, 1424);
        EXPECT_EQ(arrows[0]->colour, 2);
        EXPECT_EQ(e.fire_timer, c.next_shot);
        EXPECT_EQ(effects_played(), std::vector<int>{SND_POP});
    }
}

TEST_F(SwapBoss, FiresOnlyWhileFullyOpen)
{
    for (SwapState state : {SWAP_OPENING, SWAP_CLOSING}) {
        Enemy& e = swap_on(0);
        boss.swap_state = state;
        // A rate of 0 keeps size 50 from reaching open or shut within the tick. A fire_timer of -5
        // that stays put shows the timer does not count while the opening changes.
        boss.swap_size = 50;
        boss.swap_rate = 0;
        e.fire_timer = -5;
        tick();
        EXPECT_TRUE(bullets(0).empty());
        EXPECT_EQ(e.fire_timer, -5);
    }
}

TEST_F(SwapBoss, TurnsBothWaysRoundAsItsPlayfieldSays)
{
    Enemy& e = swap_on(1);
    e.angle = 2;
    e.aux1 = 1020;
    // On side 1 the angle goes back by 4 and wraps, 2 to 1022, while aux1 goes on by 12, 1020 to
    // 1032, wrapped to 8.
    tick();
    EXPECT_EQ(e.angle, 1022);
    EXPECT_EQ(e.aux1, 8);
}

TEST_F(SwapBoss, JumpsToTheOtherPlayfieldWhereItStood)
{
    Enemy& old_body = swap_on(0);
    old_body.angle = 300;
    // A mine in slot 0 of side 1 makes the body land in slot 1, the first free one.
    create_enemy(1, ENEMY_MINE, 50000, 50000, 0, 0, 0);
    swap_sides();
    EXPECT_EQ(old_body.type, ENEMY_NONE);
    EXPECT_EQ(boss.side, 1);
    EXPECT_EQ(boss.other_side, 0);
    EXPECT_EQ(boss.slot[0], 1);
    const Enemy& e = enemies[1][1];
    EXPECT_EQ(e.type, BOSS_SWAP);
    EXPECT_EQ(e.x, HOME_X);
    EXPECT_EQ(e.y, HOME_Y);
    EXPECT_EQ(e.angle, 300);
    EXPECT_EQ(e.persistent, 1);
    for (int side = 0; side < SIDE_COUNT; side++) {
        EXPECT_EQ(cloud_counts(side), (std::map<int, int>{{CL_THICK_RING, 1}, {CL_DISC, 1}})) << side;
        EXPECT_EQ(live_clouds(side)[0]->x, HOME_X);
        EXPECT_EQ(live_clouds(side)[0]->y, HOME_Y);
    }
    EXPECT_EQ(effects_played(), std::vector<int>{SND_BLOP});
    EXPECT_LT(recorded_requests.back().pan, LEFT_PANS_BELOW) << "heard where it left";
}

TEST_F(SwapBoss, JumpsOntoAFullSideAtTheCostOfItsLeastValuableEnemy)
{
    swap_on(0);
    // Slot 0 holds a pod and every other slot a dart, so side 1 has no free slot.
    for (int slot = 0; slot < ENEMY_SLOTS; slot++)
        create_enemy(1, slot == 0 ? ENEMY_POD : ENEMY_DART, 1000 * slot, 0, 0, 0, 0);
    swap_sides();
    // The first dart, worth 5 points, gives way.
    EXPECT_EQ(boss.slot[0], 1);
    EXPECT_EQ(enemies[1][1].type, BOSS_SWAP);
    EXPECT_EQ(enemies[1][0].type, ENEMY_POD);
    // ENEMY_SLOTS - 1 darts, less the one replaced, leaves 48.
    EXPECT_EQ(count_enemies(1, ENEMY_DART), 48);
}

TEST_F(SwapBoss, DrawsAFreshPatternForEachPlayfieldThatMayRepeatTheLast)
{
    std::set<bool> repeated;
    // Twenty seeds must give both a repeat of pattern 1 and a change, so the new pattern is drawn
    // from all three.
    for (unsigned seed = 1; seed <= 20; seed++) {
        swap_on(0);
        srand(seed);
        boss.swap_pattern = 1;
        swap_sides();
        EXPECT_GE(boss.swap_pattern, 0);
        EXPECT_LE(boss.swap_pattern, 2);
        repeated.insert(boss.swap_pattern == 1);
    }
    EXPECT_EQ(repeated.size(), 2u);
}

TEST_F(SwapBoss, DropsMinesAcrossTheSeamNearWhereItHangs)
{
    std::set<int> colours;
    for (unsigned seed = 1; seed <= 30; seed++) {
        SCOPED_TRACE(seed);
        swap_on(1);
        srand(seed);
        release_mine();
        ASSERT_EQ(count_enemies(0, ENEMY_MINE), 1);
        const Enemy& mine = enemies[0][0];
        // A margin of 2 allows for integer rounding. The mine lands 30 to 100 pixels from the body
        // and moves at a speed of 200 to 400.
        const double distance = std::hypot(mine.x - HOME_X, mine.y - HOME_Y);
        EXPECT_GE(distance, 30000 - 2);
        EXPECT_LT(distance, 100000 + 2);
        const double speed = std::hypot(mine.x_speed, mine.y_speed);
        EXPECT_GE(speed, 200 - 2);
        EXPECT_LT(speed, 400 + 2);
        EXPECT_EQ(mine.aux1, 0) << "it grows in from nothing";
        EXPECT_EQ(mine.fire_timer, 55);
        // aux2 selects the mine's firing pattern, as the Mines tests set it; 30 seeds must show
        // all three.
        colours.insert(mine.aux2);
    }
    EXPECT_EQ(colours, (std::set<int>{0, 1, 2}));
}

TEST_F(SwapBoss, NineMinesHoldTheNextForAWholeInterval)
{
    // With nine mines already out, none is added; with eight, one is. Either way the launch timer
    // restarts at 41.
    for (const auto& [mines, after] : {std::pair{9, 9}, std::pair{8, 9}}) {
        swap_on(0);
        add_mines(1, mines);
        boss.launch_timer = 1;
        tick();
        EXPECT_EQ(count_enemies(1, ENEMY_MINE), after) << mines;
        EXPECT_EQ(boss.launch_timer, 41) << mines;
    }
}

TEST_F(SwapBoss, ItsDeathStartsTheWinningCountdownAndLeavesTheMines)
{
    swap_on(1);
    add_mines(0, 3);
    // With hp already 0, one point of damage is enough to take the death path.
    boss.hp = 0;
    damage_enemy(1, boss.slot[0], 1);
    EXPECT_EQ(boss.boss_active, 0);
    EXPECT_EQ(game.stage_complete_timer, 250);
    EXPECT_EQ(game.score, 350);
    EXPECT_EQ(count_enemies(1, BOSS_SWAP), 0);
    EXPECT_EQ(count_enemies(0, ENEMY_MINE), 3);
    EXPECT_EQ(effects_played(), std::vector<int>{SND_BLIP2});
    EXPECT_EQ(cloud_counts(1), (std::map<int, int>{{CL_BIG_THICK_RING, 1}, {CL_DISC, 17}}));
}

class Mines : public BossTest {
protected:
    // A still mine at (100, 200) pixels with the ship straight below, so its aim is 256, a quarter
    // turn, pointing down.
    static Enemy& mine(int side, int pattern)
    {
        const int slot = create_enemy(side, ENEMY_MINE, 100000, 200000, 0, 0, 0);
        Enemy& m = enemies[side][slot];
        m.x_speed = 0;
        m.y_speed = 0;
        m.aux2 = pattern;
        m.fire_timer = 1;
        // Straight below it.
        player.x = 100000;
        player.y = 350000;
        return m;
    }
};

TEST_F(Mines, ASingleArrowAtTheShip)
{
    for (int difficulty = 0; difficulty < DIFFICULTY_COUNT; difficulty++) {
        clear_enemies();
        clear_enemy_bullets();
        recorded_requests.clear();
        game.difficulty = difficulty;
        Enemy& m = mine(0, 0);
        tick();
        const auto arrows = bullets_of(0, EB_ARROW);
        ASSERT_EQ(arrows.size(), 1u);
        expect_flight(*arrows[0], 100000, 200000, 256, 0, 0);
        EXPECT_EQ(arrows[0]->angle, 256);
        EXPECT_EQ(arrows[0]->colour, 0);
        // 90, 75 and 60 ticks for difficulties 0, 1 and 2.
        EXPECT_EQ(m.fire_timer, 90 - 15 * difficulty);
        EXPECT_EQ(effects_played(), std::vector<int>{SND_TAP});
    }
}

TEST_F(Mines, TwoDartsEitherSideOfTheShipCurlingApart)
{
    for (int difficulty = 0; difficulty < DIFFICULTY_COUNT; difficulty++) {
        clear_enemies();
        clear_enemy_bullets();
        game.difficulty = difficulty;
        Enemy& m = mine(1, 1);
        tick();
        const auto darts = bullets_of(1, EB_DART);
        ASSERT_EQ(darts.size(), 2u);
        // 224 and 288 lie 32 either side of 256, the straight-down aim at the ship.
        expect_flight(*darts[0], 100000, 200000, 224, 0, 2000);
        EXPECT_EQ(darts[0]->angle, 224);
        expect_flight(*darts[1], 100000, 200000, 288, 0, 2000);
        EXPECT_EQ(darts[1]->angle, 288);
        EXPECT_EQ(darts[0]->colour, 1);
        EXPECT_EQ(std::abs(darts[0]->spin), 1);
        EXPECT_EQ(darts[1]->spin, -darts[0]->spin);
        // 130, 110 and 90 ticks for difficulties 0, 1 and 2.
        EXPECT_EQ(m.fire_timer, 130 - 20 * difficulty);
    }
}

TEST_F(Mines, ThreeArrowsAThirdOfATurnApartAnyWayRound)
{
    for (int difficulty = 0; difficulty < DIFFICULTY_COUNT; difficulty++) {
        clear_enemies();
        clear_enemy_bullets();
        game.difficulty = difficulty;
        Enemy& m = mine(0, 2);
        tick();
        const auto arrows = bullets_of(0, EB_ARROW);
        ASSERT_EQ(arrows.size(), 3u);
        const int f = arrows[0]->angle;
        // 341 is a third of 1024, rounded down.
        EXPECT_EQ(arrows[1]->angle, f - 341);
        EXPECT_EQ(arrows[2]->angle, f + 341);
        for (const EnemyBullet* a : arrows) {
            EXPECT_EQ(a->x, 100000);
            EXPECT_EQ(a->colour, 2);
        }
        // 110, 90 and 70 ticks for difficulties 0, 1 and 2.
        EXPECT_EQ(m.fire_timer, 110 - 20 * difficulty);
    }
}

TEST_F(Mines, GrowTurnAndDrift)
{
    Enemy& left = mine(0, 0);
    left.fire_timer = 100;
    left.aux1 = 98;
    left.angle = 1020;
    left.x_speed = 300;
    Enemy& right = mine(1, 0);
    right.fire_timer = 100;
    right.angle = 4;
    tick();
    // aux1 grows by 2 a tick but stops at 100: 98 becomes 100 and stays there on the next tick,
    // while the fresh mine goes from 0 to 2.
    EXPECT_EQ(left.aux1, 100);
    // On side 0 the angle turns by +8 with wrap, 1020 to 4; on side 1 it turns by -8, 4 to 1020.
    EXPECT_EQ(left.angle, 4);
    // One tick adds x_speed to x: 100000 + 300.
    EXPECT_EQ(left.x, 100300);
    EXPECT_EQ(right.aux1, 2);
    EXPECT_EQ(right.angle, 1020);
    tick();
    EXPECT_EQ(left.aux1, 100) << "full size";
}

struct MineEdge {
    int x, y;
    bool kept;
};

TEST_F(Mines, GoOnceTheyDriftTwentyTwoPixelsPastTheTopOrLeftOrOffTheFarEdges)
{
    // A mine is kept at 21.999 pixels past the top or left and at 341.999 or 501.999 pixels on the
    // far edges; one thousandth more removes it.
    const MineEdge edges[] = {
        {-21999, 200000, true}, {-22000, 200000, false}, {100000, -21999, true}, {100000, -22000, false},
        {341999, 200000, true}, {342000, 200000, false}, {100000, 501999, true}, {100000, 502000, false},
    };
    for (const MineEdge& edge : edges) {
        clear_enemies();
        Enemy& m = mine(0, 0);
        m.fire_timer = 100;
        m.x = edge.x;
        m.y = edge.y;
        tick();
        EXPECT_EQ(m.type == ENEMY_MINE, edge.kept) << edge.x << ", " << edge.y;
    }
}

} // namespace
