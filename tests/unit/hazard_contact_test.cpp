// The ship is hit when a hazard colour lies under its test points: three on
// the small ship in its own playfield, nine on the large one in the other.
#include "display/hazard_contact.h"

#include "core/player_state.h"
#include "display_fixture.h"

#include <gtest/gtest.h>

namespace {

// A colour index inside the hazard tints 17..48, which the colour test below checks.
constexpr int BULLET_CORE = 20;
constexpr int SHIP_X = 100;
constexpr int SHIP_Y = 200;

class PlayerHitTest : public testing::Test {
protected:
    void SetUp() override
    {
        fresh_display();
        player.x = SHIP_X * UNITS_PER_PIXEL + 999; // pixel positions truncate
        player.y = SHIP_Y * UNITS_PER_PIXEL;
    }
    static void mark(int side, int dx, int dy, int colour = BULLET_CORE)
    {
        // Drawing through display[side] offsets the pixel into that playfield's part of the frame.
        putpixel(display[side], SHIP_X + dx, SHIP_Y + dy, colour);
    }
};

struct Point {
    int dx, dy;
};

TEST_F(PlayerHitTest, EveryTestPointOfTheSmallShipHitsItsOwnSide)
{
    for (int side : {0, 1})
        for (Point p : {Point{0, 0}, Point{1, 1}, Point{1, -1}}) {
            fresh_display();
            player.side = side;
            mark(side, p.dx, p.dy);
            EXPECT_EQ(player_hit_test(), side) << "side " << side << " at " << p.dx << "," << p.dy;
        }
}

TEST_F(PlayerHitTest, EveryTestPointOfTheLargeShipHitsTheOtherSide)
{
    // The nine test points of the large ship, relative to the same pixel position.
    const Point points[] = {{0, 0}, {-2, -2}, {2, -2}, {-2, 2}, {2, 2}, {0, 2}, {0, -3}, {-1, -3}, {1, -3}};
    for (int side : {0, 1})
        for (Point p : points) {
            fresh_display();
            player.side = side;
            mark(1 - side, p.dx, p.dy);
            EXPECT_EQ(player_hit_test(), 1 - side) << "side " << side << " at " << p.dx << "," << p.dy;
        }
}

TEST_F(PlayerHitTest, OnePixelOffTheTestPointsIsAMiss)
{
    // Every pixel next to a test point is marked at once, and the hit test still reports -1, the
    // value for no hit.
    const Point own_misses[] = {{-1, 0}, {1, 0}, {0, 1}, {-1, -1}, {2, 1}};
    const Point other_misses[] = {{1, 0}, {-1, 0}, {3, -2}, {0, 3}, {0, -4}, {2, -3}};
    player.side = 0;
    for (Point p : own_misses)
        mark(0, p.dx, p.dy);
    for (Point p : other_misses)
        mark(1, p.dx, p.dy);
    EXPECT_EQ(player_hit_test(), -1);
}

TEST_F(PlayerHitTest, OnlyTintsOneAndTwoAreHazards)
{
    const struct {
        int colour;
        bool hits;
    } cases[] = {{16, false}, {17, true}, {48, true}, {49, false}, {0, false}, {240, false}};
    player.side = 0;
    for (const auto& c : cases) {
        fresh_display();
        mark(0, 0, 0, c.colour);
        EXPECT_EQ(player_hit_test(), c.hits ? 0 : -1) << "colour " << c.colour;
    }
}

TEST_F(PlayerHitTest, TheOwnSideIsReportedFirst)
{
    player.side = 1;
    mark(0, 0, 0);
    mark(1, 0, 0);
    // When both playfields hold a hazard, the ship's own side is reported.
    EXPECT_EQ(player_hit_test(), 1);
}

TEST_F(PlayerHitTest, PointsBeyondThePlayfieldEdgeNeverHit)
{
    // The large ship at the right edge of the left playfield: its points at
    // x + 2 lie in the right playfield's pixels, which must not count.
    player.side = 1;
    player.x = 319 * UNITS_PER_PIXEL;
    // Frame column 321 is pixel 1 of the right playfield, since display[1] starts 320 columns into
    // the frame. The large ship's x + 2 lands there unless each playfield clips at its own edge.
    putpixel(frame_buffer, 321, SHIP_Y - 2, BULLET_CORE);
    putpixel(frame_buffer, 321, SHIP_Y + 2, BULLET_CORE);
    EXPECT_EQ(player_hit_test(), -1);
    EXPECT_FALSE(hazard_pixel(0, 320, SHIP_Y));
    EXPECT_FALSE(hazard_pixel(1, -1, SHIP_Y));
}

TEST_F(PlayerHitTest, ItsAreaHoldsEveryTestPoint)
{
    for (int side : {0, 1}) {
        player.side = side;
        // Fills everything with hazard and then clears only each view's hit-test area; any test
        // point outside its area would report a hit.
        clear_to_color(display_whole, BULLET_CORE);
        for (int view = 0; view < SIDE_COUNT; view++) {
            const PixelArea area = hit_test_area(view);
            rectfill(display[view], area.left, area.top, area.right, area.bottom, 0);
        }
        EXPECT_EQ(player_hit_test(), -1) << "side " << side;
    }
}

TEST(PlayfieldViews, DrawingNeverCrossesIntoTheOtherPlayfield)
{
    fresh_display();
    // A radius of 10 would reach frame column 328. The sub-bitmap clips the circle at column 319,
    // and the second circle starts at 320.
    circlefill(display[0], 318, 100, 10, BULLET_CORE);
    circlefill(display[1], 1, 300, 10, BULLET_CORE);
    for (int dy = -10; dy <= 10; dy++) {
        EXPECT_EQ(getpixel(frame_buffer, 320, 100 + dy), 0);
        EXPECT_EQ(getpixel(frame_buffer, 319, 300 + dy), 0);
    }
    EXPECT_EQ(getpixel(frame_buffer, 319, 100), BULLET_CORE);
    EXPECT_EQ(getpixel(frame_buffer, 321, 300), BULLET_CORE);
}

} // namespace
