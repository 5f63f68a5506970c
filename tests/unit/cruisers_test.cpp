// Cruisers: each gun pattern, its cadence by difficulty, and the states the
// drawing shows, worked out tick by tick.
#include "enemy_fixture.h"

#include "enemies/run_enemies.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

class Cruisers : public EnemyTest {
protected:
    // A cruiser moving straight down at `speed`, as its wave starts it.
    static Enemy& cruiser(EnemyTypeId type, int side, int y, int speed)
    {
        const int slot = create_enemy(side, type, 160000, y, 256, 0, 0);
        Enemy& e = enemies[side][slot];
        e.x_speed = 0;
        e.y_speed = speed;
        return e;
    }

    static void run(int ticks)
    {
        for (int i = 0; i < ticks; i++)
            run_enemies();
    }

    static int count(int side, int type)
    {
        int n = 0;
        for (const EnemyBullet* b : bullets(side))
            n += b->type == type;
        return n;
    }

    static double distance(int x1, int y1, int x2, int y2) { return std::hypot(x2 - x1, y2 - y1); }
};

TEST_F(Cruisers, ThePinwheelFiresItsBurstsOnlyAfterFiftyTicksInsideThePlayfield)
{
    // Normal difficulty: bursts of five volleys 14 ticks apart, then 60.
    // Ticks 1-50 count it in, 50-53 run its first timer of 4 down, and the
    // volleys come on ticks 54, 69, 84, 99 and 114; the next burst starts
    // on tick 190.
    Enemy& e = cruiser(ENEMY_PINWHEEL, 0, 30000, 1100);
    run(53);
    EXPECT_EQ(e.aux2, 50);
    EXPECT_EQ(count(0, EB_SPINNER), 0);
    run(1);
    EXPECT_EQ(count(0, EB_SPINNER), 6);
    EXPECT_EQ(e.burst_count, 4);
    EXPECT_EQ(e.fire_timer, 14);
    EXPECT_EQ(effects_played(), std::vector<int>{SND_SHOT});
    run(60);
    EXPECT_EQ(count(0, EB_SPINNER), 30);
    run(75);
    EXPECT_EQ(count(0, EB_SPINNER), 30);
    run(1);
    EXPECT_EQ(count(0, EB_SPINNER), 36);
}

TEST_F(Cruisers, ThePinwheelsSpinnersCurlWithItsSpinFromSixBarrels)
{
    Enemy& e = cruiser(ENEMY_PINWHEEL, 1, 30000, 1100);
    run(54);
    // The gun sits 20 pixels below the centre (2 behind it along the
    // heading); it fired from where the cruiser stood on tick 54.
    const int gun_x = 160000;
    const int gun_y = 30000 + 53 * 1100 - 2000 + 20000;
    std::set<int> puffs;
    for (const EnemyBullet* b : bullets(1)) {
        EXPECT_EQ(b->spin, e.spin);
        EXPECT_EQ(b->colour, 0);
        EXPECT_NEAR(distance(gun_x, gun_y, b->x, b->y), 11000, 2);
        // Their own 2 pixels a tick outwards plus the cruiser's speed.
        EXPECT_NEAR(distance(0, 1100, b->x_speed, b->y_speed), 2000, 2);
    }
    for (const Cloud* c : live_clouds(1)) {
        EXPECT_EQ(c->type, CL_BURST);
        EXPECT_EQ(c->y_speed, 2100);
    }
    EXPECT_EQ(live_clouds(1).size(), 6u);
}

TEST_F(Cruisers, APinwheelThatIsNotCountedInNeverFires)
{
    // It enters the band at y = 360000 and its count falls again below
    // 370000... it never holds fifty.
    cruiser(ENEMY_PINWHEEL, 0, 360000, 1100);
    run(200);
    EXPECT_TRUE(bullets(0).empty());
}

TEST_F(Cruisers, TheCrossfireFiresWheneverItsBarLinesUpWithTheAxes)
{
    struct Case {
        int difficulty;
        int first_volley;
    };
    for (Case c : {Case{0, 128}, Case{1, 64}, Case{2, 32}}) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty);
        clear_enemies();
        clear_enemy_bullets();
        clear_clouds();
        recorded_requests.clear();
        game.difficulty = c.difficulty;
        Enemy& e = cruiser(ENEMY_CROSSFIRE, 0, 60000, 800);
        e.angle = 0;
        run(c.first_volley - 1);
        EXPECT_TRUE(bullets(0).empty());
        run(1);
        // The bar points down: one gun 9 pixels below the centre, the other
        // 9 above.
        const int y = 60000 + (c.first_volley - 1) * 800;
        const auto shots = bullets(0);
        ASSERT_EQ(shots.size(), 6u);
        for (size_t i = 0; i < shots.size(); i++) {
            const bool lower = i < 3;
            EXPECT_EQ(shots[i]->type, EB_SPINNER);
            EXPECT_EQ(shots[i]->colour, 2);
            EXPECT_EQ(shots[i]->x, 160000);
            EXPECT_EQ(shots[i]->y, lower ? y + 9000 : y - 9000);
            EXPECT_EQ(shots[i]->spin, lower ? e.spin : -e.spin);
        }
        EXPECT_EQ(live_clouds(0).size(), 2u);
        EXPECT_EQ(effects_played(), std::vector<int>{SND_POP});
        // Its arms open one step a tick inside the playfield.
        EXPECT_EQ(e.aux1, std::min(c.first_volley, 40));
        EXPECT_EQ(e.aux2, std::min(c.first_volley, 60));
    }
}

TEST_F(Cruisers, TheCrossfireHoldsItsFireNearTheTop)
{
    Enemy& e = cruiser(ENEMY_CROSSFIRE, 0, 0, 0);
    e.angle = 0;
    run(300);
    EXPECT_TRUE(bullets(0).empty());
    EXPECT_EQ(e.aux1, 0) << "its arms open only inside the playfield";
}

TEST_F(Cruisers, TheTridentFiresThreeArrowsFromItsTurningGuns)
{
    for (int side : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "side " << side);
        clear_enemies();
        clear_enemy_bullets();
        recorded_requests.clear();
        Enemy& e = cruiser(ENEMY_TRIDENT, side, 100000, 900);
        e.angle = 0;
        e.fire_timer = 3;
        run(3);
        // Three ticks of gun turn: +12 on the left playfield, -12 on the
        // right, from the creation value 256.
        const int gun = side == 0 ? 268 : 244;
        EXPECT_EQ(e.aux1, gun);
        EXPECT_EQ(e.angle, 3);
        std::set<int> angles;
        for (const EnemyBullet* b : bullets(side)) {
            EXPECT_EQ(b->type, EB_ARROW);
            EXPECT_EQ(b->colour, 2);
            EXPECT_NEAR(distance(160000, 100000 + 2 * 900 + 9000, b->x, b->y), 7000, 2);
            angles.insert(b->angle);
        }
        EXPECT_EQ(angles, (std::set<int>{gun, gun + 341, gun - 341}));
        EXPECT_EQ(effects_played(), std::vector<int>{SND_TAP});
        // Next volley 17 ticks later on normal difficulty.
        run(16);
        EXPECT_EQ(bullets(side).size(), 3u);
        run(1);
        EXPECT_EQ(bullets(side).size(), 6u);
        // The animation counts 0..15 and starts again.
        EXPECT_EQ(e.angle, 4);
    }
}

TEST_F(Cruisers, TheStarburstFiresThreeRingsOfDartsInOneTick)
{
    Enemy& e = cruiser(ENEMY_STARBURST, 0, 100000, 900);
    e.fire_timer = 1;
    run(1);
    int per_colour[3] = {};
    std::set<int> first_ring;
    int spin_of[3] = {};
    for (const EnemyBullet* b : bullets(0)) {
        ASSERT_EQ(b->type, EB_DART);
        per_colour[b->colour]++;
        spin_of[b->colour] = b->spin;
        if (b->colour == 1) {
            first_ring.insert(b->angle);
            EXPECT_NEAR(distance(0, 0, b->x_speed, b->y_speed), 2000, 2);
        }
        EXPECT_NEAR(distance(160000, 109000, b->x, b->y), 7000, 2);
    }
    EXPECT_EQ(per_colour[1], 12);
    EXPECT_EQ(per_colour[2], 8);
    EXPECT_EQ(per_colour[0], 5);
    // The first ring starts at the gun angle, 256 + 4, in steps of 85.
    EXPECT_EQ(*first_ring.begin(), 260);
    EXPECT_EQ(*first_ring.rbegin(), 260 + 11 * 85);
    EXPECT_EQ(std::abs(spin_of[1]), 1);
    EXPECT_EQ(spin_of[2], -spin_of[1]);
    EXPECT_EQ(spin_of[0], spin_of[1]);
    EXPECT_EQ(e.fire_timer, 130);
    EXPECT_EQ(effects_played(), std::vector<int>{SND_TONE});
}

TEST_F(Cruisers, TheQuadGunsFourGunsAllAimAtTheShip)
{
    player.x = 160000;
    player.y = 400000;
    Enemy& e = cruiser(ENEMY_QUAD_GUN, 0, 100000, 900);
    e.fire_timer = 1;
    run(1);
    const auto shots = bullets(0);
    ASSERT_EQ(shots.size(), 4u);
    // Guns 30 pixels out in the four directions from 9 pixels below the
    // centre, starting straight down.
    const int gy = 109000;
    const int expected[4][2] = {{160000, gy + 30000}, {130000, gy}, {160000, gy - 30000}, {190000, gy}};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(shots[i]->angle, 256);
        EXPECT_EQ(shots[i]->colour, 1);
        EXPECT_NEAR(shots[i]->x, expected[i][0], 1);
        EXPECT_NEAR(shots[i]->y, expected[i][1], 1);
    }
    EXPECT_EQ(e.fire_timer, 85);
}

TEST_F(Cruisers, TheScattererFiresTwoArrowsBackToBack)
{
    Enemy& e = cruiser(ENEMY_SCATTERER, 1, 100000, 900);
    e.fire_timer = 1;
    run(1);
    const auto shots = bullets(1);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[1]->angle - shots[0]->angle, 512);
    EXPECT_EQ(shots[0]->colour, shots[1]->colour);
    // Symmetric about the point 16 pixels below the centre.
    EXPECT_NEAR(shots[0]->x + shots[1]->x, 2 * 160000, 2);
    EXPECT_NEAR(shots[0]->y + shots[1]->y, 2 * 116000, 2);
    EXPECT_NEAR(distance(160000, 116000, shots[0]->x, shots[0]->y), 10000, 2);
    EXPECT_EQ(e.fire_timer, 26);
}

TEST_F(Cruisers, TheCurlerFiresOneStarOutwards)
{
    Enemy& e = cruiser(ENEMY_CURLER, 0, 100000, 900);
    e.fire_timer = 1;
    run(1);
    const auto shots = bullets(0);
    ASSERT_EQ(shots.size(), 1u);
    const EnemyBullet& star = *shots[0];
    EXPECT_EQ(star.type, EB_STAR);
    EXPECT_EQ(star.colour, 0);
    EXPECT_EQ(std::abs(star.spin), 1);
    EXPECT_NEAR(distance(160000, 116000, star.x, star.y), 10000, 2);
    EXPECT_NEAR(distance(0, 0, star.x_speed, star.y_speed), 1500, 2);
    // Flying straight away from the gun point.
    const double cross = static_cast<double>(star.x - 160000) * star.y_speed -
                         static_cast<double>(star.y - 116000) * star.x_speed;
    EXPECT_NEAR(cross / (10000.0 * 1500.0), 0.0, 0.001);
    EXPECT_EQ(e.fire_timer, 25);
    EXPECT_EQ(effects_played(), std::vector<int>{SND_TONE});
}

TEST_F(Cruisers, TheRotorFiresABallFromItsFirstTick)
{
    struct Case {
        int difficulty;
        int interval;
    };
    for (Case c : {Case{0, 12}, Case{1, 9}, Case{2, 6}}) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty);
        clear_enemies();
        clear_enemy_bullets();
        game.difficulty = c.difficulty;
        Enemy& e = cruiser(ENEMY_ROTOR, 0, 100000, 900);
        e.angle = 0;
        run(1);
        ASSERT_EQ(bullets(0).size(), 1u);
        EXPECT_EQ(bullets(0)[0]->type, EB_BALL);
        EXPECT_NEAR(distance(160000, 100000, bullets(0)[0]->x, bullets(0)[0]->y), 10000, 2);
        run(c.interval - 1);
        EXPECT_EQ(bullets(0).size(), 1u);
        run(1);
        EXPECT_EQ(bullets(0).size(), 2u);
        // Turning 24 a tick one way or the other.
        EXPECT_EQ(e.angle, ((c.interval + 1) * e.spin) & 1023);
        EXPECT_EQ(std::abs(e.spin), 24);
    }
}

TEST_F(Cruisers, TheFlowersAnimateThroughTheirFrames)
{
    struct Case {
        EnemyTypeId type;
        int frames;
    };
    for (Case c : {Case{ENEMY_TRIDENT, 16}, Case{ENEMY_STARBURST, 20}, Case{ENEMY_QUAD_GUN, 20},
                   Case{ENEMY_SCATTERER, 20}, Case{ENEMY_CURLER, 32}}) {
        clear_enemies();
        Enemy& e = cruiser(c.type, 0, 100000, 0);
        e.angle = 0;
        e.fire_timer = 1000;
        run(c.frames - 1);
        EXPECT_EQ(e.angle, c.frames - 1) << "type " << c.type;
        run(1);
        EXPECT_EQ(e.angle, 0) << "type " << c.type;
    }
}

TEST_F(Cruisers, CruisersMoveOnlyByTheirSpeed)
{
    for (EnemyTypeId type : {ENEMY_PINWHEEL, ENEMY_CROSSFIRE, ENEMY_TRIDENT, ENEMY_STARBURST, ENEMY_QUAD_GUN,
                             ENEMY_SCATTERER, ENEMY_CURLER, ENEMY_ROTOR}) {
        clear_enemies();
        Enemy& e = cruiser(type, 0, 100000, 900);
        e.x_speed = -100;
        run(100);
        EXPECT_EQ(e.x, 160000 - 100 * 100) << "type " << type;
        EXPECT_EQ(e.y, 100000 + 100 * 900) << "type " << type;
    }
}

TEST_F(Cruisers, AFullBulletTableCostsTheMuzzlePuffsButNotTheVolley)
{
    for (int i = 0; i < ENEMY_BULLET_SLOTS - 2; i++)
        create_enemy_bullet(0, EB_ORB, 0, 0, 0, 0, 0, 0);
    Enemy& e = cruiser(ENEMY_PINWHEEL, 0, 30000, 1100);
    run(54);
    EXPECT_EQ(count(0, EB_SPINNER), 2);
    EXPECT_EQ(live_clouds(0).size(), 2u);
    EXPECT_EQ(e.burst_count, 4);
}

} // namespace
