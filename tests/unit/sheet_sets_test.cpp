// Sets cut from the sheets: sizes, mirrored partners and recolourings.
#include "sprite_test_support.h"

#include "sprites/sprite_sets.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Prepares the sprite sets once per suite. The tests below only read them.
struct SheetSets : ::testing::Test {
    static void SetUpTestSuite() { prepare_sprite_sets_once(); }
};

// One value for each of Allegro's three flipped draws used in `transformed`.
enum Transform { LEFT_RIGHT, TOP_BOTTOM, HALF_TURN };

// Sprite b shows sprite a mirrored.
struct MirroredPair {
    const char* name;
    // The sets are read through functions because this table is built before SetUpTestSuite fills
    // them. Pointers copied at that time would stay null.
    std::function<RLE_SPRITE*()> a, b;
    Transform transform;
};

// Returns a new bitmap that the caller must destroy. The target is cleared to 0 first, and the
// flipped draw skips pixels of index 0, so transparent areas stay 0 just as in a plain render of
// the partner.
BITMAP* transformed(RLE_SPRITE* sprite, Transform transform)
{
    BITMAP* plain = render_sprite(sprite);
    BITMAP* result = create_bitmap(plain->w, plain->h);
    clear_to_color(result, 0);
    switch (transform) {
    case LEFT_RIGHT:
        draw_sprite_h_flip(result, plain, 0, 0);
        break;
    case TOP_BOTTOM:
        draw_sprite_v_flip(result, plain, 0, 0);
        break;
    case HALF_TURN:
        draw_sprite_vh_flip(result, plain, 0, 0);
        break;
    }
    destroy_bitmap(plain);
    return result;
}

// One sprite may be the source of several pairs: l_enemy_rles[10] is compared left-right,
// top-bottom and turned half round.
const MirroredPair mirrored_pairs[] = {
    {"dart wings", [] { return s_enemy_rles[1]; }, [] { return s_enemy_rles[2]; }, LEFT_RIGHT},
    {"swooper banking", [] { return s_enemy_rles[6]; }, [] { return s_enemy_rles[8]; }, LEFT_RIGHT},
    {"swooper banking hard", [] { return s_enemy_rles[7]; }, [] { return s_enemy_rles[9]; }, LEFT_RIGHT},
    {"escort banking", [] { return s_enemy_rles[19]; }, [] { return s_enemy_rles[21]; }, LEFT_RIGHT},
    {"crossfire arm l-r", [] { return l_enemy_rles[10]; }, [] { return l_enemy_rles[11]; }, LEFT_RIGHT},
    {"crossfire arm t-b", [] { return l_enemy_rles[10]; }, [] { return l_enemy_rles[12]; }, TOP_BOTTOM},
    {"crossfire arm half turn", [] { return l_enemy_rles[10]; }, [] { return l_enemy_rles[13]; }, HALF_TURN},
    {"beamer prongs", [] { return l_enemy_rles[20]; }, [] { return l_enemy_rles[23]; }, HALF_TURN},
    {"core turrets", [] { return l_enemy_rles[26]; }, [] { return l_enemy_rles[27]; }, LEFT_RIGHT},
    {"core turrets lower", [] { return l_enemy_rles[25]; }, [] { return l_enemy_rles[28]; }, LEFT_RIGHT},
    {"small ship bank 3", [] { return player_rles[3]; }, [] { return player_rles[8]; }, LEFT_RIGHT},
    {"large ship bank 5", [] { return player_rles[26]; }, [] { return player_rles[31]; }, LEFT_RIGHT},
    {"corner tile", [] { return platform_rles[0][2]; }, [] { return platform_rles[0][5]; }, HALF_TURN},
    {"tee tile", [] { return platform_rles[1][14]; }, [] { return platform_rles[1][15]; }, TOP_BOTTOM},
    {"end tile", [] { return platform_rles[1][18]; }, [] { return platform_rles[1][19]; }, TOP_BOTTOM},
    {"angled shot", [] { return multi_pbullet_rles[3]; }, [] { return multi_pbullet_flip_rles[3]; }, LEFT_RIGHT},
};

TEST_F(SheetSets, MirroredPartnersShowTheSameCellMirrored)
{
    for (const MirroredPair& pair : mirrored_pairs) {
        // Both bitmaps are destroyed whatever the comparison shows, so a failing pair leaks
        // nothing before the next pair.
        BITMAP* expected = transformed(pair.a(), pair.transform);
        BITMAP* actual = render_sprite(pair.b());
        EXPECT_TRUE(same_pixels(expected, actual)) << pair.name;
        destroy_bitmap(expected);
        destroy_bitmap(actual);
    }
}

TEST_F(SheetSets, CellSizesFollowTheSheetLayout)
{
    struct Size {
        const char* name;
        RLE_SPRITE* sprite;
        int w, h;
    };
    // The two twin-flapper halves differ in height, 12 against 21 rows. The next test checks that
    // the extra rows are blank.
    const Size sizes[] = {
        {"dart body", s_enemy_rles[0], 17, 17},
        {"twin flapper left half", s_enemy_rles[15], 8, 12},
        {"twin flapper right half is cut taller", s_enemy_rles[16], 8, 21},
        {"diver fins share a column", s_enemy_rles[11], 12, 15},
        {"carrier", l_enemy_rles[33], 149, 62},
        {"small ship", player_rles[10], 21, 13},
        {"large ship", player_rles[31], 29, 25},
        {"tile", platform_rles[1][20], 55, 55},
        {"heavy shot", pbullet_rles[5][3], 11, 47},
        {"flame", engine_flame_rles[3], 5, 15},
        {"angled shot square", multi_pbullet_rles[4], 40, 40},
        {"spinner", small_spin_rles[1][127], 14, 14},
    };
    // Only the cell's width and height are compared, not its pixels.
    for (const Size& size : sizes) {
        EXPECT_EQ(size.sprite->w, size.w) << size.name;
        EXPECT_EQ(size.sprite->h, size.h) << size.name;
    }
}

TEST_F(SheetSets, UnusedShipEntriesStayEmptyAndTheTwinFlapperTailIsBlank)
{
    // Entries 11 to 20 inclusive, ten in all, must stay null.
    for (int k = 11; k <= 20; k++)
        EXPECT_EQ(player_rles[k], nullptr) << k;
    // The taller right half draws nothing below its partner's 12 rows.
    BITMAP* tall = render_sprite(s_enemy_rles[16]);
    // For the 21-row cell this covers rows 12 to 20, every column.
    for (int y = 12; y < tall->h; y++)
        for (int x = 0; x < tall->w; x++)
            EXPECT_EQ(getpixel(tall, x, y), 0) << x << "," << y;
    destroy_bitmap(tall);
}

// Colouring 0 keeps the sheet's shades; the others take their scheme's.
// Every colouring keeps the purple rim of the shot's head (129), which is
// no shade marker.
TEST_F(SheetSets, HeavyShotColouringsUseTheirSchemesShades)
{
    // The sets are compared for equality, so an extra index fails as surely as a missing one.
    // Colouring 5 has four shades, the others five.
    const std::set<int> scheme_shades[PBULLET_COLOURINGS] = {
        {33, 97, 129, 161, 177}, {17, 33, 97, 129, 177}, {33, 81, 129, 145, 225},
        {17, 33, 81, 129, 145},  {17, 49, 113, 129, 209}, {17, 65, 129, 209},
    };
    for (int c = 0; c < PBULLET_COLOURINGS; c++) {
        std::set<int> used;
        // Gathers the indices drawn by every frame of the colouring into one set.
        for (RLE_SPRITE* frame : pbullet_rles[c])
            used.merge(drawn_indices(frame));
        EXPECT_EQ(used, scheme_shades[c]) << "colouring " << c;
    }
}

TEST_F(SheetSets, UnturnedAngledShotIsTheCellAtTheTopOfItsSquare)
{
    BITMAP* shot = render_sprite(multi_pbullet_rles[0]);
    // Collects any non-zero pixel left of column 15, right of column 21 or below row 27.
    const std::set<int> outside_cell = [&] {
        std::set<int> found;
        for (int y = 0; y < shot->h; y++)
            for (int x = 0; x < shot->w; x++)
                if ((x < 15 || x > 21 || y > 27) && getpixel(shot, x, y))
                    found.insert(getpixel(shot, x, y));
        return found;
    }();
    EXPECT_TRUE(outside_cell.empty());
    // Without this, a sprite that draws nothing would also pass the empty check above.
    EXPECT_FALSE(bitmap_indices(shot).empty());
    destroy_bitmap(shot);
}

TEST_F(SheetSets, BackdropsHoldTheirPictureTwice)
{
    // ASSERT stops the test at the first wrong size, since the row loops below rely on it.
    for (BITMAP* backdrop : {left_underlay, right_underlay}) {
        ASSERT_EQ(backdrop->w, UNDERLAY_WIDTH);
        ASSERT_EQ(backdrop->h, UNDERLAY_HEIGHT);
        // The rim rows at the picture's two ends see different neighbours;
        // everything between repeats exactly.
        for (int y = 1; y < UNDERLAY_PICTURE_HEIGHT - 1; y++)
            for (int x = 0; x < UNDERLAY_WIDTH; x++)
                ASSERT_EQ(getpixel(backdrop, x, y), getpixel(backdrop, x, y + UNDERLAY_PICTURE_HEIGHT)) << x << "," << y;
        // Rows from 2 * UNDERLAY_PICTURE_HEIGHT + 1 to the bottom must all be index 2. Row 2 *
        // UNDERLAY_PICTURE_HEIGHT itself is not checked.
        for (int y = 2 * UNDERLAY_PICTURE_HEIGHT + 1; y < UNDERLAY_HEIGHT; y++)
            for (int x = 0; x < UNDERLAY_WIDTH; x++)
                ASSERT_EQ(getpixel(backdrop, x, y), 2) << x << "," << y;
    }
}

} // namespace
