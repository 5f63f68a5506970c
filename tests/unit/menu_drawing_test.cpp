// The title menu's picture: where the highlight bar and the record row sit,
// the black gaps around them, and the centre stripes' slide and colours.
#include "core/data_files.h"
#include "core/game_state.h"
#include "frontend/menu_drawing.h"
#include "frontend/menu_state.h"
#include "game/practice.h"

#include <allegro.h>
#include <gtest/gtest.h>

namespace {

// One pixel to check: its position in the 640×480 picture and the colour getpixel must return
// there.
struct Probe {
    int x, y, colour;
};

// The menu drawn into a memory bitmap with the game's font.
class MenuPicture : public testing::Test {
protected:
    // Swaps the library's global font for the first object in the graphics datafile, so text drawn
    // by draw_title_menu has the game's letter widths. The library font is saved first so that
    // TearDownTestSuite can put it back.
    static void SetUpTestSuite()
    {
        library_font = font;
        data = load_datafile(GFX_DATAFILE);
        ASSERT_NE(data, nullptr);
        font = static_cast<FONT*>(data[0].dat);
    }
    static void TearDownTestSuite()
    {
        // The font is restored before the datafile is unloaded, because until then the global font
        // still points into the datafile's memory.
        font = library_font;
        unload_datafile(data);
    }

    void SetUp() override { picture = create_bitmap(640, 480); }
    // The menu's state lives in globals shared by every test, so each test is put back to START
    // GAME, no new record, stripe phase 0 and no score notice.
    void TearDown() override
    {
        destroy_bitmap(picture);
        game.new_high_score = NO_NEW_HIGH_SCORE;
        menu_selection = MENU_START_GAME;
        stripe_phase = 0;
        score_notice_frames = 0;
    }

    // Checks every probe, not just the first. `what` names the case in each failure message,
    // together with the probe's position.
    void expect_probes(std::initializer_list<Probe> probes, const char* what)
    {
        for (const Probe& p : probes)
            EXPECT_EQ(getpixel(picture, p.x, p.y), p.colour) << what << " at " << p.x << "," << p.y;
    }

    static FONT* library_font;
    static DATAFILE* data;
    BITMAP* picture = nullptr;
};

FONT* MenuPicture::library_font = nullptr;
DATAFILE* MenuPicture::data = nullptr;

// Colour values the title menu uses: the menu panel, the highlight bar, the high-score box, the
// record row, and the gaps that separate them.
constexpr int PANEL = 145;
constexpr int HIGHLIGHT = 81;
constexpr int SCORES = 161;
constexpr int RECORD = 33;
constexpr int BLACK = 0;

TEST_F(MenuPicture, HighlightBarFollowsTheSelectionWithAGapEachSide)
{
    // Probes down the panel's left margin, clear of the item texts.
    menu_selection = MENU_START_GAME;
    draw_title_menu(picture);
    // With START GAME chosen, the bar fills rows 195–214 and ends at x 600. Black rows 191–194
    // above it and 215–218 below it separate the bar from the panel, which runs from row 177 to
    // row 410.
    expect_probes({{375, 176, BLACK}, {375, 177, PANEL}, {375, 190, PANEL}, {375, 191, BLACK}, {375, 194, BLACK},
                   {370, 195, HIGHLIGHT}, {600, 214, HIGHLIGHT}, {601, 214, BLACK}, {375, 215, BLACK},
                   {375, 218, BLACK}, {375, 219, PANEL}, {375, 410, PANEL}, {375, 411, BLACK}},
                  "START GAME");

    menu_selection = MENU_EXIT;
    draw_title_menu(picture);
    // EXIT's bar sits 180 rows lower than START GAME's, at rows 375–394, again with four black
    // rows on each side. So the same pattern of bar and gaps moves with the selection.
    expect_probes({{375, 177, PANEL}, {375, 370, PANEL}, {375, 371, BLACK}, {375, 375, HIGHLIGHT},
                   {375, 394, HIGHLIGHT}, {375, 395, BLACK}, {375, 398, BLACK}, {375, 399, PANEL},
                   {375, 410, PANEL}, {375, 411, BLACK}},
                  "EXIT");
}

// The practice row, below the stage's, names the choice; nothing else of
// the menu changes with it.
TEST_F(MenuPicture, PracticeRowNamesTheChosenBossAndNothingElseChanges)
{
    // The row top is 200 + 30 × item − 5, the same spacing the highlight bar follows. For START
    // GAME this gives 195, which matches the bar probed above.
    constexpr int PRACTICE_ROW_TOP = 200 + 30 * MENU_PRACTICE - 5;
    constexpr int PRACTICE_ROW_BOTTOM = PRACTICE_ROW_TOP + 25;
    const auto row_of = [](int y) { return y >= PRACTICE_ROW_TOP && y < PRACTICE_ROW_BOTTOM; };
    // A reference picture drawn with practice off. Each boss choice is compared against it pixel
    // by pixel.
    BITMAP* off = create_bitmap(640, 480);
    game.practice_boss = NO_PRACTICE;
    draw_title_menu(off);
    // Runs each choice from 1 upwards. A choice's name is read from practice_bosses one index
    // lower, so choice 1 is the first boss.
    for (int choice = 1; choice < PRACTICE_CHOICES; choice++) {
        game.practice_boss = choice;
        draw_title_menu(picture);
        int changed_in_row = 0;
        int changed_elsewhere = 0;
        for (int y = 0; y < 480; y++)
            for (int x = 0; x < 640; x++)
                if (getpixel(picture, x, y) != getpixel(off, x, y))
                    (row_of(y) && x >= 400 ? changed_in_row : changed_elsewhere)++;
        EXPECT_GT(changed_in_row, 0) << practice_bosses[choice - 1].name;
        EXPECT_EQ(changed_elsewhere, 0) << practice_bosses[choice - 1].name;
    }
    // TearDown does not reset practice_boss, so it is put back here to keep later tests from
    // seeing a boss chosen.
    game.practice_boss = NO_PRACTICE;
    destroy_bitmap(off);
}

TEST_F(MenuPicture, LastRecordRowIsHighlightedUntilTheNextGame)
{
    game.new_high_score = NO_NEW_HIGH_SCORE;
    draw_title_menu(picture);
    // With no record set, the score box keeps its colour all the way down (rows 232–341), under a
    // band of colour 97 from row 197. The box spans x 147–250 and has black on either side of it.
    expect_probes({{55, 196, BLACK}, {55, 197, 97}, {55, 227, 97}, {55, 232, SCORES}, {55, 270, SCORES},
                   {55, 341, SCORES}, {146, 300, BLACK}, {250, 300, SCORES}, {251, 300, BLACK}},
                  "no record");

    // Value 1 marks a new record on NORMAL. Its row, 270–294, is filled with RECORD colour and has
    // four black rows above and below it, cut out of the score box.
    game.new_high_score = 1; // NORMAL
    draw_title_menu(picture);
    expect_probes({{55, 265, SCORES}, {55, 266, BLACK}, {55, 269, BLACK}, {55, 270, RECORD}, {55, 294, RECORD},
                   {55, 295, BLACK}, {55, 298, BLACK}, {55, 299, SCORES}, {146, 280, BLACK}, {200, 270, RECORD}},
                  "record on NORMAL");
}

// The score server's answer shows in its own bar under the high scores,
// green when the game was entered and red when not, over nothing else; the
// longest rank a table could give still fits the bar.
TEST_F(MenuPicture, ScoreNoticeShowsInItsOwnBarUnderTheHighScores)
{
    // All four bounds are inclusive: the probes below expect bar colour at (50, 356) and at (250,
    // 387), and black one pixel outside each of them.
    constexpr int BAR_LEFT = 50, BAR_TOP = 356, BAR_RIGHT = 250, BAR_BOTTOM = 387;
    const auto in_bar = [&](int x, int y) {
        return x >= BAR_LEFT && x <= BAR_RIGHT && y >= BAR_TOP && y <= BAR_BOTTOM;
    };
    // A picture with no notice showing. After TearDown, score_notice_frames is 0.
    BITMAP* without = create_bitmap(640, 480);
    draw_title_menu(without);
    struct Case {
        ScoreNotice notice;
        int colour;
    };
    // The bar is colour 81 when the score was sent and 8 when it was not. The seven-digit rank is
    // the longest text the bar must hold.
    const Case cases[] = {
        {{"SCORE SENT - RANK 3", true}, 81},
        {{"SCORE SENT - RANK 9999999", true}, 81},
        {{"COULD NOT SEND SCORE", false}, 8},
    };
    for (const Case& c : cases) {
        score_notice = c.notice;
        // A single frame left on the notice is enough for it to be drawn.
        score_notice_frames = 1;
        draw_title_menu(picture);
        expect_probes({{BAR_LEFT, BAR_TOP, c.colour}, {BAR_RIGHT, BAR_BOTTOM, c.colour}, {BAR_LEFT - 1, BAR_TOP, BLACK},
                       {BAR_LEFT, BAR_TOP - 1, BLACK}, {BAR_RIGHT + 1, BAR_BOTTOM, BLACK},
                       {BAR_RIGHT, BAR_BOTTOM + 1, BLACK}},
                      c.notice.text.c_str());
        // The letters lie inside the bar with a margin each side.
        const int width = text_length(font, c.notice.text.c_str());
        // The text must fit with at least 5 pixels of margin on each side: width + 10 must be less
        // than the bar's width of 200.
        EXPECT_LT(width + 2 * 5, BAR_RIGHT - BAR_LEFT) << c.notice.text;
        int lettered = 0;
        int changed_elsewhere = 0;
        for (int y = 0; y < 480; y++)
            for (int x = 0; x < 640; x++) {
                const int colour = getpixel(picture, x, y);
                // Inside the bar, any pixel that is not bar colour counts as lettering. Outside
                // the bar, the picture must match the one drawn without a notice.
                if (in_bar(x, y))
                    lettered += colour != c.colour;
                else
                    changed_elsewhere += colour != getpixel(without, x, y);
            }
        EXPECT_GT(lettered, 0) << c.notice.text;
        EXPECT_EQ(changed_elsewhere, 0) << c.notice.text;
    }

    score_notice_frames = 0;
    draw_title_menu(picture);
    // ASSERT stops at the first pixel that differs, so a leftover notice reports one position
    // rather than thousands.
    for (int y = 0; y < 480; y++)
        for (int x = 0; x < 640; x++)
            ASSERT_EQ(getpixel(picture, x, y), getpixel(without, x, y))
                << "once the notice is over, at " << x << "," << y;
    destroy_bitmap(without);
}

TEST_F(MenuPicture, CentreStripesSlideOutwardsAndChangeColourLate)
{
    struct Case {
        int frames;
        std::initializer_list<Probe> probes;
    };
    // y 20 is clear of the title.
    const Case cases[] = {
        {1, {{320, 20, 13}, {319, 20, 8}, {321, 20, 10}, {318, 20, 97}, {303, 20, 161}, {337, 20, 113}}},
        {4, {{316, 20, 97}, {311, 20, 97}, {301, 20, 161}, {324, 20, 49}, {339, 20, 113}, {318, 20, BLACK}}},
        {5, {{301, 20, 177}, {339, 20, 209}, {306, 20, 161}, {334, 20, 113}}},
        {9, {{299, 20, 177}, {341, 20, 209}, {314, 20, 97}, {326, 20, 49}}},
        {10, {{303, 20, 161}, {337, 20, 113}, {318, 20, 97}, {322, 20, 49}}},
    };
    for (const Case& c : cases) {
        // Each case restarts from phase 0, so the frame count is the total number of calls to
        // advance_stripes.
        stripe_phase = 0;
        for (int frame = 0; frame < c.frames; frame++)
            advance_stripes();
        draw_title_menu(picture);
        // At 1 frame and at 10 frames, the probes at x 303 and x 337 expect the same colours, 161
        // and 113. The colours 177 and 209 appear only in the 5- and 9-frame cases.
        expect_probes(c.probes, ("after " + std::to_string(c.frames) + " frames").c_str());
    }
}

} // namespace
