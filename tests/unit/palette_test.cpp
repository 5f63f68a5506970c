// The palette layout and the translucency table: every drawing and the
// ship's hit test rely on index 16t + c meaning tint t of colour c.
#include "display/palette.h"

#include <gtest/gtest.h>

namespace {

struct Entry {
    int stage, index, r, g, b;
};

TEST(Palette, TintsFollowTheirRulesInEachStage)
{
    const Entry entries[] = {
        {1, 17, 55, 55, 55},   // near white over colour 1
        {1, 240, 2, 39, 2},    // greenish over colour 16
        {1, 193, 0, 0, 0},     // darker colour 1 clamps at black
        {2, 193, 20, 20, 20},  // stage 2 lightens instead
        {1, 2, 9, 9, 9},       {2, 2, 0, 10, 0},
        {1, 161, 27, 2, 2},    // red tint 10 over colour 1
        {2, 161, 27, 7, 7},    // stage 2 adds 5 to green and blue
        {2, 177, 17, 8, 8},    // warm tint 11 of colour 1 on stage 2
        {1, 33, 46, 37, 1},    // orange over colour 1
    };
    for (const Entry& e : entries) {
        PALETTE palette;
        compute_stage_palette(e.stage, palette);
        EXPECT_EQ(palette[e.index].r, e.r) << "stage " << e.stage << " index " << e.index;
        EXPECT_EQ(palette[e.index].g, e.g) << "stage " << e.stage << " index " << e.index;
        EXPECT_EQ(palette[e.index].b, e.b) << "stage " << e.stage << " index " << e.index;
    }
}

TEST(Palette, OutsideTheLayoutIsBlack)
{
    for (int stage : {1, 2}) {
        PALETTE palette;
        compute_stage_palette(stage, palette);
        for (int i : {0, 241, 250, 255}) {
            EXPECT_EQ(palette[i].r, 0);
            EXPECT_EQ(palette[i].g, 0);
            EXPECT_EQ(palette[i].b, 0);
        }
    }
}

struct Blend {
    int source, destination, result;
};

TEST(TintMap, TintsBaseColoursAndKeepsLowerTints)
{
    static COLOR_MAP map;
    compute_tint_map(&map);
    const Blend blends[] = {
        {33, 5, 37},   // tint 2 over base colour 5
        {33, 20, 20},  // a tint-1 pixel keeps its tint
        {17, 40, 24},  // tint 1 over tint 2 of colour 8
        {97, 1, 97},   // tint 6 over colour 1
        {0, 0, 255},   // wraps modulo 256
    };
    for (const Blend& b : blends)
        EXPECT_EQ(map.data[b.source][b.destination], b.result) << b.source << " over " << b.destination;
}

} // namespace
