// The beamer and the gunships: their phases tick by tick, the beam's
// countdown, and each gunship's volleys during its 250-tick hover.
#include "enemy_fixture.h"

#include "enemies/run_enemies.h"

#include <cmath>

namespace {

// The ship sits straight below where entering puts each enemy, so anything aimed at the ship
// points straight down.
class Hoverers : public EnemyTest {
protected:
    void SetUp() override
    {
        EnemyTest::SetUp();
        player.x = 160000;
        player.y = 400000;
    }

    // Entering from the top as its wave starts it.
    static Enemy& entering(EnemyTypeId type, int speed, int entry_ticks)
    {
        // Created at the top centre with angle 256, which the tests treat as straight down.
        const int slot = create_enemy(0, type, 160000, 0, 256, 0, 0);
        Enemy& e = enemies[0][slot];
        e.x_speed = 0;
        e.y_speed = speed;
        // The enemy descends at y_speed for step_timer ticks before its next phase; 50 ticks at
        // 2000 bring the beamer to y 100000.
        e.step_timer = entry_ticks;
        return e;
    }

    static void run(int ticks)
    {
        for (int i = 0; i < ticks; i++)
            run_enemies();
    }

    static int count(int type)
    {
        int n = 0;
        // Counts only the bullets of that type alive in playfield 0 at that moment.
        for (const EnemyBullet* b : bullets(0))
            n += b->type == type;
        return n;
    }
};

TEST_F(Hoverers, TheBeamerEntersOpensFiresAndSinksAway)
{
    game.difficulty = 0;
    Enemy& e = entering(ENEMY_BEAMER, 2000, 50);
    run(50);
    EXPECT_EQ(e.y, 100000);
    EXPECT_EQ(e.step, 0);
    // The 51st tick changes the phase to 1, with a 100-tick wait, and does not move the enemy.
    run(1);
    EXPECT_EQ(e.step, 1);
    EXPECT_EQ(e.step_timer, 100);
    EXPECT_EQ(e.y, 100000) << "the tick it changes phase it stands";

    run(99);
    EXPECT_EQ(e.step, 1);
    EXPECT_TRUE(effects_played().empty());
    // The hundredth waiting tick opens fire: phase 2 with a countdown of 300, and SND_BEAM1 as the
    // first sound of the run.
    run(1);
    EXPECT_EQ(e.step, 2);
    EXPECT_EQ(e.step_timer, 300);
    EXPECT_EQ(e.aux1, 60);
    EXPECT_EQ(e.aux2, 5);
    EXPECT_EQ(e.angle, 256) << "on easy it never aims";
    EXPECT_EQ(effects_played(), std::vector<int>{SND_BEAM1});
    const int firing_y = e.y;

    // One beam segment a tick, each carrying the countdown: 3 a tick while
    // that leaves it above 180, then 1 a tick down to 1.
    run(222);
    const auto beams = bullets(0);
    ASSERT_EQ(beams.size(), 222u);
    for (size_t i = 0; i < beams.size(); i++) {
        // Worked through: segment 39 carries 300 - 117 = 183. A further 3 would leave 180, which
        // is not above 180, so segment 40 carries 182, and the last segment, 221, carries 1.
        const int expected = i < 40 ? 300 - 3 * static_cast<int>(i) : 182 - static_cast<int>(i - 40);
        ASSERT_EQ(beams[i]->colour, expected) << "segment " << i;
        EXPECT_EQ(beams[i]->type, EB_BEAM);
        EXPECT_EQ(beams[i]->timer, 2);
        EXPECT_EQ(beams[i]->age, 0);
    }
    // The first points straight down from 4 pixels above the centre.
    EXPECT_EQ(beams[0]->angle, 256);
    EXPECT_EQ(beams[0]->x, 160000);
    EXPECT_EQ(beams[0]->y, firing_y - 4000);
    EXPECT_EQ(beams[0]->y_speed, 4000);
    EXPECT_EQ(e.y, firing_y) << "it stands while it fires";
    EXPECT_EQ(e.step, 3);
    EXPECT_EQ(e.step_timer, 500);

    // Sinking: (0 + 250) * 0.95 = 237, then (237 + 250) * 0.95 = 462.
    run(1);
    EXPECT_EQ(e.y, firing_y + 237);
    run(1);
    EXPECT_EQ(e.y, firing_y + 237 + 462);
    // Two sinking ticks take aux1 from 60 to 58, and no new segment is fired once the beamer
    // sinks.
    EXPECT_EQ(e.aux1, 58);
    EXPECT_EQ(bullets(0).size(), 222u);
}

TEST_F(Hoverers, OnNormalAndHardTheBeamerAimsBeforeItFires)
{
    for (int difficulty : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "difficulty " << difficulty);
        clear_enemies();
        game.difficulty = difficulty;
        player.x = 300000;
        Enemy& e = entering(ENEMY_BEAMER, 2000, 50);
        // 50 entry ticks, one standing tick and 100 waiting ticks bring it to phase 2.
        run(151);
        ASSERT_EQ(e.step, 2);
        // The ship lies about 62 degrees below the horizon to the right:
        // direction 176 give or take the turning.
        EXPECT_NEAR(e.angle, 176, 12);
    }
}

TEST_F(Hoverers, GunshipsDescendHoverTwoHundredFiftyTicksAndClimbOut)
{
    for (EnemyTypeId type :
         {ENEMY_SCATTER_GUNSHIP, ENEMY_TWIN_GUNSHIP, ENEMY_POD, ENEMY_BIG_POD, ENEMY_HEAVY_GUNSHIP}) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        clear_enemies();
        Enemy& e = entering(type, 3000, 30);
        // 30 ticks at 3000 bring the gunship to 90000, and the next tick starts the 250-tick
        // hover.
        run(31);
        EXPECT_EQ(e.y, 90000);
        EXPECT_EQ(e.step, 1);
        EXPECT_EQ(e.step_timer, 250);
        run(249);
        EXPECT_EQ(e.step, 1);
        run(1);
        EXPECT_EQ(e.step, 2);
        EXPECT_EQ(e.y_speed, 0);
        const int top = e.y;
        // The climb speed is the type's speed cut to 95 percent, the same damping the beamer's
        // sinking shows.
        const int climb = enemy_types[type].speed * 950 / 1000;
        run(1);
        EXPECT_EQ(e.y, top - climb);
    }
}

// One check: after tick ticks from creation, the number of bullets of bullet_type alive in
// playfield 0 should equal total.
struct VolleyCase {
    EnemyTypeId type;
    int tick;
    int bullet_type;
    int total;
};

TEST_F(Hoverers, EachGunshipFiresItsVolleysOnItsOwnTicks)
{
    // Hover ticks are 32 to 281. Scatter: first timer 90, then 130.
    // Pods: the shell opens on ticks 82-96 (the heavy gunship's on 82-98),
    // holding the timer, so the first shot comes 15 (17) ticks late; then
    // every 51 ticks for the pod, 41 for the big pod. Heavy: 15, 15 and 66
    // ticks after its three rings. Twin: three volleys 11 ticks apart, the
    // first with a fireball, bursts 111 ticks apart.
    const VolleyCase cases[] = {
        {ENEMY_SCATTER_GUNSHIP, 121, EB_ORB, 0},  {ENEMY_SCATTER_GUNSHIP, 122, EB_ORB, 9},
        {ENEMY_SCATTER_GUNSHIP, 252, EB_ORB, 9},  {ENEMY_SCATTER_GUNSHIP, 253, EB_ORB, 18},
        {ENEMY_SCATTER_GUNSHIP, 300, EB_ORB, 18}, {ENEMY_POD, 96, EB_EMBER, 0},
        {ENEMY_POD, 97, EB_EMBER, 1},             {ENEMY_POD, 148, EB_EMBER, 2},
        {ENEMY_POD, 300, EB_EMBER, 4},            {ENEMY_BIG_POD, 97, EB_EMBER, 1},
        {ENEMY_BIG_POD, 137, EB_EMBER, 1},        {ENEMY_BIG_POD, 138, EB_EMBER, 2},
        {ENEMY_BIG_POD, 300, EB_EMBER, 5},        {ENEMY_HEAVY_GUNSHIP, 98, EB_ORB_HUGE, 0},
        {ENEMY_HEAVY_GUNSHIP, 99, EB_ORB_HUGE, 5},  {ENEMY_HEAVY_GUNSHIP, 115, EB_ORB_LARGE, 8},
        {ENEMY_HEAVY_GUNSHIP, 131, EB_ORB, 12},   {ENEMY_HEAVY_GUNSHIP, 196, EB_ORB_HUGE, 5},
        {ENEMY_HEAVY_GUNSHIP, 197, EB_ORB_HUGE, 10}, {ENEMY_HEAVY_GUNSHIP, 300, EB_ORB, 24},
        {ENEMY_HEAVY_GUNSHIP, 300, EB_ORB_LARGE, 16}, {ENEMY_TWIN_GUNSHIP, 101, EB_ORB, 0},
        {ENEMY_TWIN_GUNSHIP, 102, EB_FIREBALL, 1}, {ENEMY_TWIN_GUNSHIP, 102, EB_ORB, 2},
        {ENEMY_TWIN_GUNSHIP, 113, EB_ORB, 4},     {ENEMY_TWIN_GUNSHIP, 124, EB_ORB, 6},
        {ENEMY_TWIN_GUNSHIP, 234, EB_FIREBALL, 1}, {ENEMY_TWIN_GUNSHIP, 235, EB_FIREBALL, 2},
        {ENEMY_TWIN_GUNSHIP, 300, EB_ORB, 12},
    };
    // Every case starts from empty enemy and bullet lists and counts ticks from creation, so the
    // 30 entry ticks are included. For the scatter gunship, hover tick 32 plus its first timer of
    // 90 gives the first volley of 9 orbs on tick 122.
    for (const VolleyCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " by tick " << c.tick);
        clear_enemies();
        clear_enemy_bullets();
        entering(c.type, 3000, 30);
        run(c.tick);
        EXPECT_EQ(count(c.bullet_type), c.total);
    }
}

TEST_F(Hoverers, TheScatterGunshipsOrbsFanOutAroundTheShip)
{
    Enemy& e = entering(ENEMY_SCATTER_GUNSHIP, 3000, 30);
    run(122);
    const auto orbs = bullets(0);
    ASSERT_EQ(orbs.size(), 9u);
    // All nine orbs leave from one point at the ship's x. They spread within 63 steps either side
    // of straight down, at speeds from just under 3000 to 5000.
    for (const EnemyBullet* b : orbs) {
        EXPECT_EQ(b->colour, 1);
        EXPECT_EQ(b->x, 160000);
        EXPECT_EQ(b->y, orbs[0]->y);
        EXPECT_GE(b->angle, 256 - 63);
        EXPECT_LE(b->angle, 256 + 63);
        const double speed = std::hypot(b->x_speed, b->y_speed);
        EXPECT_GE(speed, 2998);
        EXPECT_LE(speed, 5000);
    }
    const auto rings = live_clouds(0);
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_EQ(rings[0]->type, CL_RING);
    EXPECT_EQ(rings[0]->y, orbs[0]->y);
    // After the first volley the fire timer is reset to the later interval of 130.
    EXPECT_EQ(e.fire_timer, 130);
    EXPECT_EQ(effects_played(), std::vector<int>{SND_BLAST});
}

TEST_F(Hoverers, ThePodsEmbersGoStraightForTheShip)
{
    struct Case {
        EnemyTypeId type;
        int colour;
        int speed;
    };
    for (Case c : {Case{ENEMY_POD, 0, 3500}, Case{ENEMY_BIG_POD, 1, 4000}}) {
        clear_enemies();
        clear_enemy_bullets();
        const Enemy& e = entering(c.type, 3000, 30);
        run(96);
        // By tick 96 the shell is fully open at 15, and the next tick fires one ember straight
        // down at the pod's own speed.
        EXPECT_EQ(e.aux1, 15) << "fully open";
        run(1);
        const auto embers = bullets(0);
        ASSERT_EQ(embers.size(), 1u);
        EXPECT_EQ(embers[0]->colour, c.colour);
        EXPECT_EQ(embers[0]->angle, 256);
        EXPECT_EQ(embers[0]->x_speed, 0);
        EXPECT_EQ(embers[0]->y_speed, c.speed);
        run(184);
        // 184 more ticks reach tick 281, the last hover tick, by which the shell has closed back
        // to 0.
        EXPECT_EQ(e.aux1, 0) << "closed again by the end of the hover";
    }
}

TEST_F(Hoverers, TheHeavyGunshipsRingsCircleTheWholeTurn)
{
    entering(ENEMY_HEAVY_GUNSHIP, 3000, 30);
    run(99);
    // Five huge orbs a fifth of a turn apart, the first pointing away from
    // the ship.
    const auto huge = bullets(0);
    ASSERT_EQ(huge.size(), 5u);
    for (int i = 0; i < 5; i++) {
        // The angles step by 1024 / 5 with integer division: 768, 972, 1177, 1382 and 1587,
        // running past 1024 without wrapping. 768 points up, away from the ship below, which gives
        // the first orb its y_speed of -2500.
        EXPECT_EQ(huge[i]->angle, 768 + 1024 * i / 5);
        EXPECT_EQ(huge[i]->colour, 2);
        EXPECT_NEAR(std::hypot(huge[i]->x_speed, huge[i]->y_speed), 2500, 2);
    }
    EXPECT_EQ(huge[0]->y_speed, -2500);
}

TEST_F(Hoverers, TheTwinGunshipsVolleysConvergeOnWhereTheShipWas)
{
    const Enemy& e = entering(ENEMY_TWIN_GUNSHIP, 3000, 30);
    run(102);
    int orbs = 0;
    int fired_from_y = 0;
    // The fireball from the same volley is skipped, so only the two orbs are counted, one from
    // each gun 33 pixels either side of the centre.
    for (const EnemyBullet* b : bullets(0)) {
        if (b->type != EB_ORB)
            continue;
        orbs++;
        fired_from_y = b->y;
        const bool left = b->x < 160000;
        EXPECT_EQ(b->x, left ? 160000 - 33000 : 160000 + 33000);
        EXPECT_EQ(left, b->x_speed > 0) << "each gun fires in towards the aim point";
        EXPECT_NEAR(std::hypot(b->x_speed, b->y_speed), 4000, 2);
    }
    EXPECT_EQ(orbs, 2);
    // The aim point: 100 pixels from the centre towards the ship.
    EXPECT_EQ(e.path_x[0], 160000);
    // The ship is straight below, so the aim point sits at the ship's x, 100 pixels below the
    // firing height.
    EXPECT_EQ(e.path_y[0], fired_from_y + 100000);
    EXPECT_EQ(effects_played(), (std::vector<int>{SND_BLAST, SND_ZAP}));
}

TEST_F(Hoverers, AGunshipWhoseTimerOutlastsTheHoverNeverFires)
{
    Enemy& e = entering(ENEMY_SCATTER_GUNSHIP, 3000, 30);
    // A timer of 251 is one tick longer than the hover, so it never runs out before the gunship
    // climbs away, and 400 ticks pass with no bullet.
    e.fire_timer = 251;
    run(400);
    EXPECT_TRUE(bullets(0).empty());
}

} // namespace
