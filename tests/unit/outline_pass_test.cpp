// The backdrops' outline pass rims drawn shapes with ink 1 in the index-2
// ground, in place and without growing from its own rim.
#include "sprites/underlays.h"

#include <gtest/gtest.h>

namespace {

struct Ground : ::testing::Test {
    BITMAP* bitmap = nullptr;
    void SetUp() override
    {
        bitmap = create_bitmap(7, 7);
        clear_to_color(bitmap, 2);
    }
    void TearDown() override { destroy_bitmap(bitmap); }
};

TEST_F(Ground, LonePixelGainsFourInkNeighboursAndKeepsItsIndex)
{
    putpixel(bitmap, 3, 3, 9);
    outline_colour_2(bitmap);
    EXPECT_EQ(getpixel(bitmap, 3, 3), 9);
    EXPECT_EQ(getpixel(bitmap, 4, 3), 1);
    EXPECT_EQ(getpixel(bitmap, 2, 3), 1);
    EXPECT_EQ(getpixel(bitmap, 3, 4), 1);
    EXPECT_EQ(getpixel(bitmap, 3, 2), 1);
    // The rim is one pixel: diagonals and the next ring stay ground.
    EXPECT_EQ(getpixel(bitmap, 4, 4), 2);
    EXPECT_EQ(getpixel(bitmap, 5, 3), 2);
}

TEST_F(Ground, GroundBesideInkStaysGround)
{
    putpixel(bitmap, 3, 3, 1);
    outline_colour_2(bitmap);
    EXPECT_EQ(getpixel(bitmap, 4, 3), 2);
    EXPECT_EQ(getpixel(bitmap, 3, 2), 2);
}

TEST_F(Ground, TransparentPixelsAreShapesToo)
{
    putpixel(bitmap, 0, 0, 0);
    outline_colour_2(bitmap);
    EXPECT_EQ(getpixel(bitmap, 1, 0), 1);
    EXPECT_EQ(getpixel(bitmap, 0, 1), 1);
    EXPECT_EQ(getpixel(bitmap, 0, 0), 0);
}

} // namespace
