// The generated font datafile, loaded back with the library's own loader as
// the game loads it.
#include "core/data_files.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(GameFont, IsTheFirstObjectOfTheDatafileAndHoldsEveryPrintableCharacter)
{
    DATAFILE* data = load_datafile(GFX_DATAFILE);
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data[0].type, DAT_FONT);
    FONT* game_font = static_cast<FONT*>(data[0].dat);
    // Text rows of the menu are 30 pixels apart; the highlight bar is 20.
    EXPECT_EQ(text_height(game_font), 16);
    for (int c = ' '; c <= '~'; c++) {
        const char text[] = {static_cast<char>(c), '\0'};
        EXPECT_GT(text_length(game_font, text), 0) << "character " << text;
    }
    // The longest message fits its playfield.
    EXPECT_LE(text_length(game_font, "C O N G R A T U L A T I O N S ! !"), 320);
    EXPECT_LE(text_length(game_font, "PRESS KEY FOR SWAP SIDES"), 220);
    unload_datafile(data);
}

// Every vertical stroke of the lettering is two pixels thick: a stem is a
// run of ink at least three glyph rows (six pixels) high, and its thickness
// is the narrowest the ink around it gets along the run, bars included
// only where they cross it.
TEST(GameFont, EveryStemIsTwoPixelsThick)
{
    constexpr int SHADOW = 1;
    constexpr int STEM_RUN = 6;
    constexpr int STEM_WIDTH = 2;
    DATAFILE* data = load_datafile(GFX_DATAFILE);
    ASSERT_NE(data, nullptr);
    FONT* game_font = static_cast<FONT*>(data[0].dat);
    for (int c = '!'; c <= '~'; c++) {
        const char text[] = {static_cast<char>(c), '\0'};
        const int w = text_length(game_font, text);
        const int h = text_height(game_font);
        BITMAP* glyph = create_bitmap_ex(8, w, h);
        clear_to_color(glyph, 0);
        textout_ex(glyph, game_font, text, 0, 0, -1, -1);
        auto ink = [&](int x, int y) {
            const int pixel = x >= 0 && x < w ? getpixel(glyph, x, y) : 0;
            return pixel != 0 && pixel != SHADOW;
        };
        auto run_across = [&](int x, int y) {
            int left = x, right = x;
            while (ink(left - 1, y))
                left--;
            while (ink(right + 1, y))
                right++;
            return right - left + 1;
        };
        for (int x = 0; x < w; x++) {
            for (int y = 0; y < h;) {
                int end = y;
                while (end < h && ink(x, end))
                    end++;
                if (end - y >= STEM_RUN) {
                    int thinnest = w;
                    for (int row = y; row < end; row++)
                        thinnest = std::min(thinnest, run_across(x, row));
                    EXPECT_EQ(thinnest, STEM_WIDTH) << "character " << text << " column " << x;
                }
                y = end + 1;
            }
        }
        destroy_bitmap(glyph);
    }
    unload_datafile(data);
}

} // namespace
