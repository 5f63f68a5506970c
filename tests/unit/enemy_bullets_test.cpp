// Enemy bullets: creation, movement and ageing of each family, the keep
// area of each stage, bursting stars and the beam flags.
#include "projectiles/enemy_bullets.h"

#include "core/angles.h"
#include "core/game_state.h"
#include "projectiles/clouds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

// Each test starts with empty bullet and cloud tables, both beam flags off, stage 1, tick 0 and
// the C random generator seeded with 3, so any random draw repeats from run to run.
class EnemyBullets : public testing::Test {
protected:
    // The trig tables are built once for the whole suite, before any test moves a bullet along its
    // angle.
    static void SetUpTestSuite() { init_trig_tables(); }
    void SetUp() override
    {
        clear_enemy_bullets();
        clear_clouds();
        beam_firing = 0;
        beam_firing_last = 0;
        game.stage = 1;
        game.tick_count = 0;
        srand(3);
    }
    // Returns a reference, so tests can set fields such as spin, frame or colour between runs.
    static EnemyBullet& at(int side, int slot) { return enemy_bullets[side][slot]; }
    // Counts one side's slots whose type equals the given type.
    static int live(int side, int type)
    {
        int count = 0;
        for (const EnemyBullet& b : enemy_bullets[side])
            count += b.type == type;
        return count;
    }
};

// The first creation returns slot 0 with a 5000-tick timer and age 0. Once every slot is taken,
// both the general creator and create_arrow return -1. Side 1 has its own table, so it still gets
// slot 0.
TEST_F(EnemyBullets, CreationFillsTheLowestSlotWithAFreshTimer)
{
    EXPECT_EQ(create_enemy_bullet(0, EB_ORB, 1, 1000, 2000, 30, 40, 256), 0);
    const EnemyBullet& b = at(0, 0);
    EXPECT_EQ(b.type, EB_ORB);
    EXPECT_EQ(b.colour, 1);
    EXPECT_EQ(b.timer, 5000);
    EXPECT_EQ(b.age, 0);
    // Starts at 1 because slot 0 is already taken, so this fills exactly the remaining slots.
    for (int i = 1; i < ENEMY_BULLET_SLOTS; i++)
        create_enemy_bullet(0, EB_ORB, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(create_enemy_bullet(0, EB_ORB, 0, 0, 0, 0, 0, 0), -1);
    EXPECT_EQ(create_arrow(0, 0, 0, 0, 0), -1);
    EXPECT_EQ(create_enemy_bullet(1, EB_ORB, 0, 0, 0, 0, 0, 0), 0);
}

TEST_F(EnemyBullets, GlassBulletsRememberWhereTheyWereFiredAndPointAlongTheirAngle)
{
    // The frame follows the angle: 1000 / 8 = 125.
    const int arrow = create_arrow(1, 5000, 6000, 1000, 2);
    EXPECT_EQ(at(1, arrow).frame, 125);
    EXPECT_EQ(at(1, arrow).x_start, 5000);
    EXPECT_EQ(at(1, arrow).y_speed, 0);
    const int dart = create_dart(1, 7000, 8000, 10, 20, -8, 0, 3);
    EXPECT_EQ(at(1, dart).frame, 127); // -8 / 8 = -1, masked to 127
    EXPECT_EQ(at(1, dart).spin, 3);
    EXPECT_EQ(at(1, dart).y_start, 8000);
    // The sixth argument, 64, gives frame 64 / 8 = 8.
    const int star = create_star(1, 0, 0, 0, 0, 64, 1, -1);
    EXPECT_EQ(at(1, star).type, EB_STAR);
    EXPECT_EQ(at(1, star).frame, 8);
    const int ball = create_ball(1, 9000, 9500, 0, 0, 0, 0);
    EXPECT_EQ(at(1, ball).type, EB_BALL);
    EXPECT_EQ(at(1, ball).x_start, 9000);
}

// A starting position, and whether an orb there should survive one run at that stage.
struct KeepCase {
    int stage;
    int x, y;
    bool kept;
};

TEST_F(EnemyBullets, LeaveTheKeepAreaOfTheirStage)
{
    // Boundaries come in pairs one unit apart. On stage 1, x is kept from -19999 to 329999 and y
    // up to 489999. Stage 2 also keeps x from 330000 up to 429999, and it drops a bullet at y
    // -120000.
    const KeepCase cases[] = {
        {1, 329999, 100000, true},  {1, 330000, 100000, false}, {1, -19999, 100000, true},
        {1, -20000, 100000, false}, {1, 100000, 489999, true},  {1, 100000, 490000, false},
        {2, 330000, 100000, true},  {2, 429999, 100000, true},  {2, 430000, 100000, false},
        {2, 100000, -120000, false},
    };
    for (const KeepCase& c : cases) {
        // Clearing before each case puts the bullet in slot 0, which is the slot at(0, 0) reads.
        clear_enemy_bullets();
        game.stage = c.stage;
        create_enemy_bullet(0, EB_ORB, 0, c.x, c.y, 0, 0, 0);
        run_enemy_bullets();
        EXPECT_EQ(at(0, 0).type != EB_NONE, c.kept) << "stage " << c.stage << " at " << c.x << "," << c.y;
    }
}

TEST_F(EnemyBullets, ABulletThatNeverLeavesLivesFiveThousandTicks)
{
    // The orb sits well inside the stage 1 keep area with no speed, so only its 5000-tick timer
    // can remove it: it survives 4999 runs and goes on the 5000th.
    create_enemy_bullet(0, EB_ORB, 0, 100000, 100000, 0, 0, 0);
    for (int i = 0; i < 4999; i++)
        run_enemy_bullets();
    EXPECT_EQ(at(0, 0).type, EB_ORB);
    run_enemy_bullets();
    EXPECT_EQ(at(0, 0).type, EB_NONE);
}

TEST_F(EnemyBullets, SpinnersTurnAndWrap)
{
    // Spin 10 from angle 1020 gives 1030, which wraps past 1024 to 6. The x speed of 100 moves x
    // by 100 in the same run. Spin -10 from 6 gives -4, which wraps to 1020.
    const int slot = create_enemy_bullet(0, EB_SPINNER, 0, 100000, 100000, 100, 0, 1020);
    at(0, slot).spin = 10;
    run_enemy_bullets();
    EXPECT_EQ(at(0, slot).angle, 6);
    EXPECT_EQ(at(0, slot).x, 100100);
    at(0, slot).spin = -10;
    run_enemy_bullets();
    EXPECT_EQ(at(0, slot).angle, 1020);
}

TEST_F(EnemyBullets, DartFramesWrapToTheOtherEnd)
{
    // Spin 3 from frame 126 lands on 0, not on 129 & 127 = 1. Spin -1 from frame 0 lands on 127.
    const int up = create_dart(0, 100000, 100000, 0, 0, 0, 0, 3);
    at(0, up).frame = 126;
    const int down = create_dart(0, 100000, 100000, 0, 0, 0, 0, -1);
    at(0, down).frame = 0;
    run_enemy_bullets();
    EXPECT_EQ(at(0, up).frame, 0);
    EXPECT_EQ(at(0, down).frame, 127);
}

TEST_F(EnemyBullets, ArrowsAccelerateAlongTheirHeadingForFiftyNineTicks)
{
    // Heading 256 has no sideways part, so only y_speed grows. Growth of 50 per tick that stops
    // after 59 ticks leaves 59 * 50 = 2950 after 100 runs.
    const int slot = create_arrow(0, 160000, 100000, 256, 0);
    for (int i = 0; i < 100; i++)
        run_enemy_bullets();
    EXPECT_EQ(at(0, slot).y_speed, 59 * 50);
    EXPECT_EQ(at(0, slot).x_speed, 0);
}

TEST_F(EnemyBullets, FireballsSmokeOnEvenTicksOnly)
{
    // The third argument is the colour. The smoke each bullet leaves must carry that colour as its
    // variant: 2 for the fireball on side 0 and 1 for the ember on side 1.
    create_enemy_bullet(0, EB_FIREBALL, 2, 100000, 100000, 0, 1000, 0);
    create_enemy_bullet(1, EB_EMBER, 1, 100000, 100000, 0, 1000, 0);
    // Ticks 1 to 6 include three even ticks (2, 4 and 6), so each bullet should leave three smoke
    // clouds.
    for (int tick = 1; tick <= 6; tick++) {
        game.tick_count = static_cast<uint8_t>(tick);
        run_enemy_bullets();
    }
    int smoke[2] = {0, 0};
    for (int side : {0, 1})
        for (const Cloud& c : clouds[side])
            if (c.type == CL_SMOKE) {
                smoke[side]++;
                EXPECT_EQ(c.variant, side == 0 ? 2 : 1);
            }
    EXPECT_EQ(smoke[0], 3);
    EXPECT_EQ(smoke[1], 3);
}

TEST_F(EnemyBullets, StarsNeverBurstBeforeTheir101stTickThenBurstIntoFourArrows)
{
    // For the first 100 runs the star must stay a star.
    const int slot = create_star(1, 160000, 200000, 0, 0, 0, 0, 1);
    for (int i = 0; i < 100; i++) {
        run_enemy_bullets();
        ASSERT_EQ(at(1, slot).type, EB_STAR) << "tick " << i + 1;
    }
    int ticks = 100;
    // The 5000-run cap matches the bullet's lifetime, so this loop ends even if the star never
    // bursts.
    while (at(1, slot).type == EB_STAR && ticks < 5000) {
        run_enemy_bullets();
        ticks++;
    }
    // The burst replaces the star with four arrows of colour 2 and puts a disc cloud in the first
    // cloud slot of its side.
    EXPECT_EQ(live(1, EB_STAR), 0);
    EXPECT_EQ(live(1, EB_ARROW), 4);
    EXPECT_EQ(clouds[1][0].type, CL_DISC);
    for (const EnemyBullet& b : enemy_bullets[1])
        if (b.type == EB_ARROW) {
            EXPECT_EQ(b.colour, 2);
            // Offsets from the point where the star was created.
            const int dx = b.x - 160000;
            const int dy = b.y - 200000;
            // Laid 4 pixels out; the same pass has already pushed each on a little.
            EXPECT_NEAR(std::hypot(dx, dy), 4000, 100);
        }
}

TEST_F(EnemyBullets, BeamFlagsFollowFiringBeamsOneTickApart)
{
    // A beam's colour decides whether it is firing: 200 is still warming up, and 149 counts as
    // firing.
    const int beam = create_enemy_bullet(0, EB_BEAM, 0, 100000, 0, 0, 0, 256);
    at(0, beam).colour = 200; // still warming up
    run_enemy_bullets();
    EXPECT_EQ(beam_firing, 0);
    at(0, beam).colour = 149;
    run_enemy_bullets();
    EXPECT_EQ(beam_firing, 1);
    // After removal no beam fires. beam_firing drops to 0, while beam_firing_last keeps the value
    // of the run before.
    remove_enemy_bullet(0, beam);
    run_enemy_bullets();
    EXPECT_EQ(beam_firing, 0);
    EXPECT_EQ(beam_firing_last, 1);
    EXPECT_EQ(at(0, beam).type, EB_NONE);
}

} // namespace
