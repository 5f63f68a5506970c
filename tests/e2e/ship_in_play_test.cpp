// The ship in the real window: small in its own playfield and large in the
// other, moving under the arrow keys and changing playfield on the swap key.
#include "game_screens.h"
#include "game_session.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <thread>

namespace {

constexpr int PLAYFIELD_WIDTH = 320;
// Below the stage messages, where only the ship is drawn at the start.
constexpr int SHIP_ROWS_FROM = 260;

struct Box {
    int left, right, top, bottom;
    int width() const { return right - left + 1; }
    int centre_x() const { return (left + right) / 2; }
};

// The bounds of whatever differs from the empty playfield around it.
std::optional<Box> drawn_in(const Screenshot& shot, int side)
{
    const Rgb8 empty = shot.at(side * PLAYFIELD_WIDTH + 2, SHIP_ROWS_FROM);
    std::optional<Box> box;
    for (int y = SHIP_ROWS_FROM; y < shot.height; y++)
        for (int x = 0; x < PLAYFIELD_WIDTH; x++) {
            if (close_to(shot.at(side * PLAYFIELD_WIDTH + x, y), empty.r, empty.g, empty.b, 4))
                continue;
            if (!box)
                box = Box{x, x, y, y};
            box->left = std::min(box->left, x);
            box->right = std::max(box->right, x);
            box->top = std::min(box->top, y);
            box->bottom = std::max(box->bottom, y);
        }
    return box;
}

// The small ship (21 pixels wide at most) in `small_side`, the large one
// (up to 29) in the other, both around the same playfield x.
bool ships_shown(const Screenshot& shot, int small_side, int near_x)
{
    const std::optional<Box> small = drawn_in(shot, small_side);
    const std::optional<Box> large = drawn_in(shot, 1 - small_side);
    return small && large && small->width() <= 21 && large->width() > small->width()
        && std::abs(small->centre_x() - near_x) <= 12 && std::abs(large->centre_x() - near_x) <= 12;
}

class ShipInPlay : public GameSession {
protected:
    void start_playing()
    {
        start_game();
        ASSERT_TRUE(wait_for_screen(showing_press_space_screen));
        press("space", 80);
        std::this_thread::sleep_for(std::chrono::milliseconds(1000)); // the menu ignores keys at first
        press("Return", 80);
    }
};

TEST_F(ShipInPlay, FliesRightAndSwapsPlayfields)
{
    start_playing();
    ASSERT_TRUE(wait_for_screen([](const Screenshot& shot) { return ships_shown(shot, 0, 160); }))
        << "a new game starts with the ship at the centre of the left playfield";

    // Five pixels a tick: a second of holding reaches the right edge.
    press("Right", 1000);
    EXPECT_TRUE(wait_for_screen([](const Screenshot& shot) { return ships_shown(shot, 0, 315); }));

    press("c", 100);
    EXPECT_TRUE(wait_for_screen([](const Screenshot& shot) { return ships_shown(shot, 1, 315); }))
        << "after the swap the small ship is in the right playfield";
}

} // namespace
