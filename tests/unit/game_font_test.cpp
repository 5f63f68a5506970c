// The generated font datafile, loaded back with the library's own loader as
// the game loads it.
#include "core/data_files.h"

#include <allegro.h>
#include <gtest/gtest.h>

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

} // namespace
