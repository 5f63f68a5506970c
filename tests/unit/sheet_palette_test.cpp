// The generated sheets hold game palette indices, and what the game draws
// before the ship's hit test never carries a hazard colour.
#include "sprite_test_support.h"

#include "core/data_files.h"
#include "display/palette.h"
#include "sprites/sprite_sets.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Both ends are included.
bool is_hazard(int index)
{
    return index >= FIRST_HAZARD_INDEX && index <= LAST_HAZARD_INDEX;
}

// The one index an outlined sheet may hold that the checks below would otherwise reject.
constexpr int OUTLINE_MARKER = 17;
// Four indices, 12 to 15 inclusive.
bool is_shade_marker(int index)
{
    return index >= 12 && index <= 15;
}

// Each flag only widens what a sheet may hold. A sheet with all three false must pass every check
// on every index it uses.
struct SheetRule {
    const char* file;
    bool outlined;       // may hold the outline marker 17
    bool shade_markers;  // may hold the markers 12..15
    bool opaque;         // a backdrop, with no transparent pixel
};

// Ship, platform and enemy sheets may hold the outline marker, and effect sheets the shade
// markers. The two underlays must cover every pixel.
const SheetRule sheet_rules[] = {
    {PLAYER_SHEET, true, false, false},     {PLATFORM_SHEET, true, false, false},
    {SMALL_ENEMY_SHEET, true, false, false}, {LARGE_ENEMY_SHEET, true, false, false},
    {LITTLE_SHEET, false, true, false},     {EXPLOSION_SHEET, false, true, false},
    {SMALL_SHEET, false, true, false},      {LEFT_UNDERLAY_FILE, false, false, true},
    {RIGHT_UNDERLAY_FILE, false, false, true},
};

TEST(SheetPalette, SheetsUseOnlyTheIndicesTheirPreparationExpects)
{
    for (const SheetRule& rule : sheet_rules) {
        BITMAP* sheet = load_bitmap(rule.file, nullptr);
        ASSERT_NE(sheet, nullptr) << rule.file;
        EXPECT_EQ(bitmap_color_depth(sheet), 8) << rule.file;
        std::set<int> used = bitmap_indices(sheet);
        // Index 0 is the transparent colour of an 8-bit bitmap. The ASSERT stops the whole test at
        // the first such pixel, so one bad backdrop reports one pixel and leaves later sheets
        // unchecked.
        if (rule.opaque) {
            EXPECT_EQ(sheet->w, UNDERLAY_WIDTH) << rule.file;
            EXPECT_EQ(sheet->h, UNDERLAY_PICTURE_HEIGHT) << rule.file;
            for (int y = 0; y < sheet->h; y++)
                for (int x = 0; x < sheet->w; x++)
                    ASSERT_NE(getpixel(sheet, x, y), 0) << rule.file << " " << x << "," << y;
        }
        // An index allowed by the rule is skipped. Any other must pass all three checks. For
        // example, 13 in LITTLE_SHEET is skipped, while 13 in PLAYER_SHEET fails the shade-marker
        // check.
        for (int index : used) {
            if (index == OUTLINE_MARKER && rule.outlined)
                continue;
            if (is_shade_marker(index) && rule.shade_markers)
                continue;
            EXPECT_FALSE(is_hazard(index)) << rule.file << " holds " << index;
            EXPECT_FALSE(is_shade_marker(index)) << rule.file << " holds " << index;
            EXPECT_LE(index, LAST_LAYOUT_INDEX) << rule.file << " holds " << index;
        }
        destroy_bitmap(sheet);
    }
}

// Ships and enemies fly in both stages: every colour they use must look
// the same in both palettes.
TEST(SheetPalette, ShipAndEnemyColoursMatchInBothStagePalettes)
{
    PALETTE stage1, stage2;
    compute_stage_palette(1, stage1);
    compute_stage_palette(2, stage2);
    // Tints 10 and 11 lift green and blue by a few steps on stage 2;
    // anything more would change how a ship looks.
    constexpr int TOLERANCE = 10;
    // The summed channel difference per index must stay within TOLERANCE. Differences of 0, 4 and
    // 5 sum to 9 and pass; 0, 6 and 5 sum to 11 and fail.
    for (const char* file : {PLAYER_SHEET, SMALL_ENEMY_SHEET, LARGE_ENEMY_SHEET}) {
        BITMAP* sheet = load_bitmap(file, nullptr);
        ASSERT_NE(sheet, nullptr) << file;
        for (int index : bitmap_indices(sheet)) {
            const RGB& a = stage1[index];
            const RGB& b = stage2[index];
            EXPECT_LE(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), TOLERANCE)
                << file << " index " << index;
        }
        destroy_bitmap(sheet);
    }
}

// Builds the sprite sets once for all tests of the suite, not once per test.
struct PreparedPalette : ::testing::Test {
    static void SetUpTestSuite() { prepare_sprite_sets_once(); }
};

// Checks only the indices the sprite actually draws, as returned by drawn_indices.
void expect_harmless(RLE_SPRITE* sprite, const char* set, int entry)
{
    for (int index : drawn_indices(sprite))
        EXPECT_FALSE(is_hazard(index)) << set << "[" << entry << "] draws " << index;
}

TEST_F(PreparedPalette, WhatIsDrawnBeforeTheHitTestIsHarmless)
{
    for (int k = 0; k < S_ENEMY_RLE_COUNT; k++)
        expect_harmless(s_enemy_rles[k], "s_enemy_rles", k);
    for (int k = 0; k < L_ENEMY_RLE_COUNT; k++)
        expect_harmless(l_enemy_rles[k], "l_enemy_rles", k);
    // Some ship entries are null, so they are skipped.
    for (int k = 0; k < PLAYER_RLE_COUNT; k++)
        if (player_rles[k])
            expect_harmless(player_rles[k], "player_rles", k);
    for (int side = 0; side < 2; side++)
        for (int t = 0; t < PLATFORM_TILE_COUNT; t++)
            expect_harmless(platform_rles[side][t], "platform_rles", t);
    for (int f = 0; f < ENGINE_FLAME_FRAMES; f++)
        expect_harmless(engine_flame_rles[f], "engine_flame_rles", f);
    // The small sparks glow round the ship's beam and shield.
    for (int s = 0; s < EFFECT_COLOUR_SETS; s++)
        for (int k = 0; k < 5; k++)
            expect_harmless(explode_rle[s][k].sprite, "explode_rle", k);
    for (int set = 0; set < FLOWER_SETS; set++)
        for (int f = 0; f < flower_frame_counts[set]; f++)
            expect_harmless(flowers[set][f].sprite, "flowers", f);
    // Backdrops are plain bitmaps, so every index they hold is checked and not only drawn ones.
    for (BITMAP* backdrop : {left_underlay, right_underlay})
        for (int index : bitmap_indices(backdrop))
            EXPECT_FALSE(is_hazard(index)) << "backdrop draws " << index;
}

} // namespace
