// The tile layer: each map cell drawn as its piece in the playfield's own
// colouring, the newest map row at the top, across the map's wrap, and
// nothing at all on stage 2.
#include "display/tile_drawing.h"

#include "bitmap_fixture.h"
#include "core/game_state.h"
#include "core/tile_map.h"
#include "display_fixture.h"
#include "sprite_test_support.h"
#include "sprites/sprite_sets.h"

#include <gtest/gtest.h>

namespace {

class TileLayer : public testing::Test {
protected:
    void SetUp() override
    {
        prepare_sprite_sets_once();
        fresh_display();
        clear_tile_map();
        game.stage = 1;
        tile_row = 0;
        tile_offset = 0;
    }

    // How many pixels of the piece, drawn with its top-left corner at
    // (left, top), lie inside the playfield, or -1 when one of them differs
    // from the piece.
    static int visible_pixels_of(int side, int piece, int left, int top)
    {
        const OwnedBitmap tile = render(platform_rles[side][piece]);
        int shown = 0;
        for (int y = 0; y < tile->h; y++)
            for (int x = 0; x < tile->w; x++) {
                const int px = left + x;
                const int py = top + y;
                const int colour = getpixel(tile.get(), x, y);
                if (colour == 0 || px < 0 || py < 0 || px >= PLAYFIELD_WIDTH || py >= PLAYFIELD_HEIGHT)
                    continue;
                if (getpixel(display[side], px, py) != colour)
                    return -1;
                shown++;
            }
        return shown;
    }

    // Pixels of the playfield that hold anything but 0 outside the box.
    static int drawn_outside(int side, int left, int top, int right, int bottom)
    {
        int count = 0;
        for (int y = 0; y < PLAYFIELD_HEIGHT; y++)
            for (int x = 0; x < PLAYFIELD_WIDTH; x++)
                if ((x < left || x > right || y < top || y > bottom) && getpixel(display[side], x, y) != 0)
                    count++;
        return count;
    }
};

TEST_F(TileLayer, EachPlayfieldDrawsTheCellInItsOwnColouringAndNothingElse)
{
    // Map row 2 is the fourth row down from row 5: 55 * 3 + 10 - 75 = 100.
    tile_map[2][2] = 20;
    tile_row = 5;
    tile_offset = 10;
    draw_tiles();
    for (int side : {0, 1}) {
        EXPECT_GT(visible_pixels_of(side, 20, 28, 100), 0) << "side " << side;
        EXPECT_EQ(drawn_outside(side, 28, 100, 28 + 54, 100 + 54), 0) << "side " << side;
    }
}

TEST_F(TileLayer, RowThreeHundredIsMapRowZeroWithRow299BelowIt)
{
    tile_map[4][0] = 12;
    tile_map[4][TILE_ROWS - 1] = 13;
    tile_row = TILE_ROWS;
    tile_offset = 40;
    draw_tiles();
    // Column 4 starts at 55 * 4 - 82 = 138; the top row at 40 - 75 = -35.
    EXPECT_GT(visible_pixels_of(0, 12, 138, -35), 0);
    EXPECT_GT(visible_pixels_of(0, 13, 138, 20), 0);
    EXPECT_EQ(drawn_outside(0, 138, -35, 138 + 54, 20 + 54), 0);
}

TEST_F(TileLayer, TheOuterColumnsLieOutsideThePlayfield)
{
    for (int row = 0; row < TILE_ROWS; row++) {
        tile_map[0][row] = 20;
        tile_map[TILE_COLUMNS - 1][row] = 20;
    }
    draw_tiles();
    EXPECT_EQ(drawn_outside(0, 0, 0, -1, -1), 0);
    EXPECT_EQ(drawn_outside(1, 0, 0, -1, -1), 0);
}

TEST_F(TileLayer, StageTwoAndAnEmptyMapDrawNothing)
{
    draw_tiles();
    EXPECT_EQ(drawn_outside(0, 0, 0, -1, -1), 0) << "empty map";
    for (auto& column : tile_map)
        for (int& cell : column)
            cell = 20;
    game.stage = 2;
    draw_tiles();
    EXPECT_EQ(drawn_outside(0, 0, 0, -1, -1), 0) << "stage 2";
    EXPECT_EQ(drawn_outside(1, 0, 0, -1, -1), 0) << "stage 2";
}

} // namespace
