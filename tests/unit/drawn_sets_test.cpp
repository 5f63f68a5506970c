// The effect and bullet sets drawn at start-up: the sizes, offsets and
// colours where a slip in a recipe would not show at a glance.
#include "sprite_test_support.h"

#include "sprites/sprite_sets.h"

#include <gtest/gtest.h>

namespace {

struct DrawnSets : ::testing::Test {
    static void SetUpTestSuite() { prepare_sprite_sets_once(); }
};

TEST_F(DrawnSets, ShockwaveFramesGrowFromRadiusTwentyToOneThinRing)
{
    BITMAP* first = render_sprite(shockwaves[0][0]);
    ASSERT_EQ(first->w, 41);
    EXPECT_NE(getpixel(first, 20, 0), 0);   // outer edge at radius 20
    EXPECT_EQ(getpixel(first, 0, 0), 0);
    destroy_bitmap(first);

    BITMAP* last = render_sprite(shockwaves[0][19]);
    ASSERT_EQ(last->w, 79);
    EXPECT_EQ(bitmap_indices(last), std::set<int>{177});  // only the outermost ring
    EXPECT_EQ(getpixel(last, 39, 0), 177);                // R = 39
    EXPECT_EQ(getpixel(last, 39, 1), 177);                // r = 38
    EXPECT_EQ(getpixel(last, 39, 39), 0);
    destroy_bitmap(last);
}

TEST_F(DrawnSets, LargeShockwavesDrawNothingAfterFrameTwentyNine)
{
    for (int s = 0; s < EFFECT_COLOUR_SETS; s++) {
        EXPECT_FALSE(drawn_indices(large_shockwaves[s][29]).empty()) << s;
        for (int j = 30; j < LARGE_SHOCKWAVE_FRAMES; j++) {
            EXPECT_EQ(large_shockwaves[s][j]->w, 2 * j + 101);
            EXPECT_TRUE(drawn_indices(large_shockwaves[s][j]).empty()) << s << "/" << j;
        }
    }
}

// The last thick frame is only the hole's rim circle of radius 41 around
// the middle of the 90x90 work square.
TEST_F(DrawnSets, LastThickShockwaveIsARimCircleOfRadiusFortyOne)
{
    const TrimmedSprite& last = thick_shockwaves[0][19];
    EXPECT_EQ(last.sprite->w, 83);
    EXPECT_EQ(last.x, 41);
    EXPECT_EQ(last.y, 41);
    EXPECT_EQ(drawn_indices(last.sprite), std::set<int>{33});
}

TEST_F(DrawnSets, ExplosionFramesAreCentredTheSameWayOnBothAxes)
{
    for (int s = 0; s < EFFECT_COLOUR_SETS; s++)
        for (int k = 5; k < EXPLODE_FRAMES; k++)
            EXPECT_EQ(explode_rle[s][k].x, explode_rle[s][k].y) << s << "/" << k;
    // Entry 5 is drawn on a 12x12 square and its one-pixel fringe fills
    // it; entry 7 fills its 20x20 square only with the two-pixel fringe it
    // is the first to have.
    EXPECT_EQ(explode_rle[0][5].sprite->w, 12);
    EXPECT_EQ(explode_rle[0][5].x, 6);
    EXPECT_EQ(explode_rle[0][7].sprite->w, 20);
    EXPECT_EQ(explode_rle[0][7].x, 10);
}

TEST_F(DrawnSets, ExplosionsEndInABrightCoreOfTheirSet)
{
    const int cores[EFFECT_COLOUR_SETS] = {33, 33, 17};
    for (int s = 0; s < EFFECT_COLOUR_SETS; s++) {
        const TrimmedSprite& frame = explode_rle[s][39];
        BITMAP* drawn = render_sprite(frame.sprite);
        EXPECT_EQ(getpixel(drawn, frame.x, frame.y), cores[s]) << s;
        destroy_bitmap(drawn);
    }
}

TEST_F(DrawnSets, SparkEntriesAreRecolouredPerSet)
{
    const std::set<int> allowed[EFFECT_COLOUR_SETS] = {
        {33, 97, 161, 177}, {33, 81, 145, 225}, {17, 49, 113, 209}};
    for (int s = 0; s < EFFECT_COLOUR_SETS; s++)
        for (int k = 0; k < 5; k++)
            for (int index : drawn_indices(explode_rle[s][k].sprite))
                EXPECT_TRUE(allowed[s].count(index)) << s << "/" << k << ": " << index;
}

TEST_F(DrawnSets, SmallestGreenRingIsOneDiscAroundOnePixel)
{
    BITMAP* ring = render_sprite(green_rings[0]);
    ASSERT_EQ(ring->w, 4);
    ASSERT_EQ(ring->h, 4);
    EXPECT_EQ(getpixel(ring, 2, 2), 81);
    for (const auto& [x, y] : {std::pair{1, 2}, std::pair{3, 2}, std::pair{2, 1}, std::pair{2, 3}})
        EXPECT_EQ(getpixel(ring, x, y), 145);
    EXPECT_EQ(getpixel(ring, 0, 0), 0);
    destroy_bitmap(ring);
}

TEST_F(DrawnSets, FlowersTurnThroughDistinctFramesAroundTheirCentre)
{
    for (int set = 0; set < FLOWER_SETS; set++) {
        for (int f = 0; f < flower_frame_counts[set]; f++) {
            const TrimmedSprite& frame = flowers[set][f];
            // Every flower reaches past its centre disc on all sides.
            EXPECT_GT(frame.x, 9) << set << "/" << f;
            EXPECT_GT(frame.y, 9) << set << "/" << f;
            EXPECT_GT(frame.sprite->w - frame.x, 9) << set << "/" << f;
        }
        BITMAP* a = render_sprite(flowers[set][0].sprite);
        BITMAP* b = render_sprite(flowers[set][1].sprite);
        EXPECT_FALSE(same_pixels(a, b)) << set;
        destroy_bitmap(a);
        destroy_bitmap(b);
    }
}

// The hazard outline is what hits the ship; the glow and fill are harmless.
TEST_F(DrawnSets, GlassBulletsCarryTheirSetsOutlineGlowAndFill)
{
    const std::set<int> shades[EFFECT_COLOUR_SETS] = {{33, 97, 161}, {33, 81, 145}, {17, 49, 113}};
    for (int shape = 0; shape < GLASS_SHAPE_COUNT; shape++)
        for (int s = 0; s < EFFECT_COLOUR_SETS; s++)
            for (int i : {0, 37, 127})
                EXPECT_EQ(drawn_indices(glass_bullets[shape][s][i].sprite), shades[s])
                    << shape << "/" << s << "/" << i;
}

TEST_F(DrawnSets, GlassTrianglePointsItsDirection)
{
    // Frame 0 points right and frame 64 left, so the right-pointing one
    // starts nearer its centre.
    const TrimmedSprite& right = glass_bullets[GLASS_TRIANGLE][0][0];
    const TrimmedSprite& left = glass_bullets[GLASS_TRIANGLE][0][64];
    EXPECT_LT(right.x, left.x);
    EXPECT_EQ(right.y, left.y);
}

} // namespace
