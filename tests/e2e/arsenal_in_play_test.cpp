// The ship's weapons in the real window: with autofire on, the twin shots
// climb above the ship in its own playfield and the heavy shots in the
// other; a held and released charge sends its wave up the other playfield.
#include "game_screens.h"
#include "game_session.h"

#include <algorithm>
#include <thread>

namespace {

constexpr int PLAYFIELD_WIDTH = 320;
// The ship starts at (160, 350). Between the stage messages (rows 200-245)
// and the ship's muzzle flashes (from row 333) only shots are drawn.
constexpr int SHOT_ROWS_FROM = 250;
constexpr int SHOT_ROWS_TO = 325;
constexpr int SHOT_COLUMNS_FROM = 140;
constexpr int SHOT_COLUMNS_TO = 180;

bool is_empty_space(const Screenshot& shot, int side, int x, int y)
{
    // The playfield's left edge stays empty: the colour to compare with.
    const Rgb8 empty = shot.at(side * PLAYFIELD_WIDTH + 2, SHOT_ROWS_FROM);
    return close_to(shot.at(side * PLAYFIELD_WIDTH + x, y), empty.r, empty.g, empty.b, 4);
}

// How many pixels above the ship, in the shots' columns, are drawn.
int drawn_above_ship(const Screenshot& shot, int side)
{
    int count = 0;
    for (int y = SHOT_ROWS_FROM; y <= SHOT_ROWS_TO; y++)
        for (int x = SHOT_COLUMNS_FROM; x <= SHOT_COLUMNS_TO; x++)
            count += !is_empty_space(shot, side, x, y);
    return count;
}

// The widest run of drawn pixels on one row above the ship: a shot is at
// most 11 pixels wide, a fresh bar of the charge wave 17 or more.
int widest_drawn_row(const Screenshot& shot, int side)
{
    int widest = 0;
    for (int y = SHOT_ROWS_FROM; y <= SHOT_ROWS_TO; y++) {
        int run = 0;
        for (int x = 0; x < PLAYFIELD_WIDTH; x++) {
            run = is_empty_space(shot, side, x, y) ? 0 : run + 1;
            widest = std::max(widest, run);
        }
    }
    return widest;
}

class ArsenalInPlay : public GameSession {
protected:
    void start_playing()
    {
        start_game();
        ASSERT_TRUE(wait_for_screen(showing_press_space_screen));
        press("space", 80);
        std::this_thread::sleep_for(std::chrono::milliseconds(1000)); // the menu ignores keys at first
        press("Return", 80);
        // The game runs once the ship shows in both playfields.
        ASSERT_TRUE(wait_for_screen([](const Screenshot& shot) {
            return !is_empty_space(shot, 0, 160, 352) && !is_empty_space(shot, 1, 160, 340);
        }));
    }
};

TEST_F(ArsenalInPlay, AutofireShootsIntoBothPlayfieldsAndACharge)
{
    start_playing();
    const Screenshot before = screenshot();
    EXPECT_EQ(drawn_above_ship(before, 0), 0) << "nothing above the ship before it fires";
    EXPECT_EQ(drawn_above_ship(before, 1), 0);

    press("a", 100);
    EXPECT_TRUE(wait_for_screen([](const Screenshot& shot) { return drawn_above_ship(shot, 0) > 40; }))
        << "twin shots climb above the ship";
    EXPECT_TRUE(wait_for_screen([](const Screenshot& shot) { return drawn_above_ship(shot, 1) > 40; }))
        << "heavy shots climb in the other playfield";

    // A charge of a second and a half: seekers here and a wave over there.
    press("x", 1500);
    EXPECT_TRUE(wait_for_screen([](const Screenshot& shot) { return widest_drawn_row(shot, 1) >= 17; },
                                std::chrono::seconds(3)))
        << "the charge wave's bars rise in the other playfield";
}

} // namespace
