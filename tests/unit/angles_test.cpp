// Angle conversions and turning rules: every homing enemy and missile
// steers with these, and their exact integer results keep runs repeatable.
#include "core/angles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class Angles : public testing::Test {
protected:
    // Built once for the whole suite, because the projections read cos_table and its companions.
    static void SetUpTestSuite() { init_trig_tables(); }
};

struct ProjectionCase {
    int angle, length, x, y;
};

TEST_F(Angles, ProjectsLengthsAlongTheAxes)
{
    // One turn is 1024 units, so 256 is a quarter turn; at 128, 5000 * 0.7071 = 3535.5 truncates
    // to 3535.
    const ProjectionCase cases[] = {
        {0, 1000, 1000, 0},    {256, 1000, 0, 1000},  {512, 1000, -1000, 0},
        {768, 1000, 0, -1000}, {128, 5000, 3535, 3535},
    };
    for (const ProjectionCase& c : cases) {
        EXPECT_EQ(angle_x(c.angle, c.length), c.x) << "angle " << c.angle;
        EXPECT_EQ(angle_y(c.angle, c.length), c.y) << "angle " << c.angle;
    }
}

TEST_F(Angles, WrapsAnglesOutsideOneTurnByTheirLowBits)
{
    for (int a : {0, 100, 300, 777})
        for (int length : {1000, 12345}) {
            // Adding or subtracting a whole turn never changes the projection.
            EXPECT_EQ(angle_x(a - 1024, length), angle_x(a, length));
            EXPECT_EQ(angle_x(a + 1024, length), angle_x(a, length));
            EXPECT_EQ(angle_y(a - 2048, length), angle_y(a, length));
        }
    EXPECT_EQ(angle_x(-256, 777), angle_x(768, 777));
}

TEST_F(Angles, TruncatesNegativeProductsTowardZero)
{
    // cos(600) is about -0.7730: -773.0.. truncates to -773, not -774.
    const double exact = 1000.0 * cos_table[600];
    EXPECT_EQ(angle_x(600, 1000), static_cast<int>(std::trunc(exact)));
    EXPECT_LT(angle_x(600, 1000), 0);
}

TEST_F(Angles, ConvertsRadiansWithTheGamesOwnPi)
{
    EXPECT_EQ(radians_to_angle(3.1415927f), 512);
    // Minus pi lands on 511, one unit short of the 512 that plus pi gives.
    EXPECT_EQ(radians_to_angle(-3.1415927f), 511);
    EXPECT_EQ(radians_to_angle(0.0f), 0);
    EXPECT_EQ(radians_to_angle(static_cast<float>(std::atan2(1.0, 0.0))), 256);
}

struct TurnCase {
    int angle, target, step, expected;
};

TEST_F(Angles, TurnsTheShortWayAndOscillatesAtTheTarget)
{
    // At the target the angle still moves by a full step, so it oscillates. From 10 towards 1000
    // it goes down through 0 (to 2). From 2 it wraps to 1018. From 700 towards 100 it goes up,
    // because going down would be longer than half a turn.
    const TurnCase cases[] = {
        {100, 100, 8, 108}, {1020, 1020, 4, 1024}, {1020, 4, 8, 4},   {10, 1000, 8, 2},
        {2, 1000, 8, 1018}, {600, 100, 8, 592},    {700, 100, 8, 708},
    };
    for (const TurnCase& c : cases)
        EXPECT_EQ(turn_towards(c.angle, c.target, c.step), c.expected) << c.angle << " towards " << c.target;
}

TEST_F(Angles, TurnDirectionFollowsTheSameRule)
{
    EXPECT_EQ(turn_direction(100, 100, 5), 5);
    EXPECT_EQ(turn_direction(600, 100, 5), -5);
    EXPECT_EQ(turn_direction(10, 1000, 3), -3);
}

TEST_F(Angles, TurnsTowardsAPoint)
{
    // A target straight below is at angle 256: from 200 the turn is upwards.
    EXPECT_EQ(turn_towards_xy(0, 0, 0, 5000, 200, 8), 208);
    // A target straight above (768) from 800 turns down.
    EXPECT_EQ(turn_towards_xy(0, 0, 0, -5000, 800, 8), 792);
    // The _xy form returns the signed step itself rather than the new angle.
    EXPECT_EQ(turn_direction_xy(0, 0, 0, -5000, 800, 2), -2);
}

} // namespace
