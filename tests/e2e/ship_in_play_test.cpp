// The ship in the real window: small in its own playfield and large in the
// other, over the scrolling backdrop and platforms, moving under the arrow
// keys and changing playfield on the swap key; the status display sits on
// the seam.
#include "game_screens.h"
#include "game_session.h"
#include "picture_match.h"

#include "core/world.h"
#include "display/palette.h"

#include <algorithm>
#include <thread>

namespace {

// A new game's ship flies at this height; only sideways keys are pressed.
constexpr int SHIP_Y = 350;
// How far from the expected column the ship is looked for.
constexpr int SEARCH_X = 12;
// The engine flame glows over a fifth of the small ship; one pixel off, a
// ship matches a third of its pixels at most.
constexpr double SHIP_SHOWING = 0.75;
constexpr int FEWEST_PIXELS = 40;
// The backdrop pictures repeat every 480 rows as they scroll.
constexpr int PICTURE_ROWS = 480;
constexpr int BACKDROP_SAMPLE_STEP = 5;
constexpr double BACKDROP_SHOWING = 0.5;

// A level ship's cell on gfx/player.bmp and where the game draws it
// relative to the ship's pixel position.
struct ShipCell {
    int x, y, w, h;
    int dx, dy;
};
constexpr ShipCell SMALL_SHIP{1, 1, 21, 13, -10, -3};
constexpr ShipCell LARGE_SHIP{1, 32, 29, 25, -14, -19};
// The sheet's index 17 is drawn as index 1.
constexpr int SHEET_MARKER = 17;
constexpr int MARKER_DRAWN_AS = 1;

// The playfield columns next to the seam that the divider covers.
bool under_divider(int side, int x)
{
    return side == 0 ? x >= PLAYFIELD_WIDTH - 1 : x <= 1;
}

// The share of the cell's opaque pixels inside the playfield that the
// screen shows with the ship at playfield (x, y) of `side`, or 0 when too
// few of them are inside.
double ship_share(const Screenshot& shot, const Picture& sheet, const RGB* palette, const ShipCell& cell, int side,
                  int x, int y)
{
    int compared = 0;
    int matching = 0;
    for (int cy = 0; cy < cell.h; cy++)
        for (int cx = 0; cx < cell.w; cx++) {
            int index = getpixel(sheet.bitmap, cell.x + cx, cell.y + cy);
            const int px = x + cell.dx + cx;
            const int py = y + cell.dy + cy;
            if (index == 0 || px < 0 || py < 0 || px >= PLAYFIELD_WIDTH || py >= PLAYFIELD_HEIGHT
                || under_divider(side, px))
                continue;
            if (index == SHEET_MARKER)
                index = MARKER_DRAWN_AS;
            compared++;
            matching += shows_colour(shot, palette, side * PLAYFIELD_WIDTH + px, py, index);
        }
    return compared >= FEWEST_PIXELS ? static_cast<double>(matching) / compared : 0.0;
}

class ShipInPlay : public GameSession {
protected:
    void SetUp() override
    {
        GameSession::SetUp();
        ASSERT_NE(sheet_.bitmap, nullptr);
        compute_stage_palette(1, palette_);
    }

    // The small ship in `small_side` and the large one in the other, both
    // level and at the same playfield x, within reach of `near_x`.
    std::function<bool(const Screenshot&)> ships_at(int small_side, int near_x) const
    {
        return [this, small_side, near_x](const Screenshot& shot) {
            for (int x = near_x - SEARCH_X; x <= near_x + SEARCH_X; x++)
                if (ship_share(shot, sheet_, palette_, SMALL_SHIP, small_side, x, SHIP_Y) >= SHIP_SHOWING
                    && ship_share(shot, sheet_, palette_, LARGE_SHIP, 1 - small_side, x, SHIP_Y) >= SHIP_SHOWING)
                    return true;
            return false;
        };
    }

    // Frames of the gauges and the divider, which nothing covers at the
    // start of a game.
    bool shows_status_frames(const Screenshot& shot) const
    {
        struct Probe {
            int x, y, index;
        };
        const Probe probes[] = {
            {310, 255, 17}, {309, 255, 1}, {330, 255, 17}, {310, 175, 17}, {330, 159, 1},
            {320, 5, 17},   {319, 5, 1},   {321, 400, 1},  {320, 400, 17},
        };
        for (const Probe& p : probes)
            if (!shows_colour(shot, palette_, p.x, p.y, p.index))
                return false;
        return true;
    }

    // The share of sampled pixels of the backdrop picture that the
    // playfield shows, at the best of the picture's 480 scroll rows; the
    // platforms, the ship and the status display cover the rest.
    double backdrop_share(const Screenshot& shot, int side, const char* picture_file) const
    {
        const Picture picture(picture_file);
        if (!picture.bitmap)
            return 0.0;
        double best = 0.0;
        for (int top = 0; top < PICTURE_ROWS; top++) {
            int sampled = 0;
            int matching = 0;
            for (int y = 0; y < PLAYFIELD_HEIGHT; y += BACKDROP_SAMPLE_STEP)
                for (int x = 0; x < PLAYFIELD_WIDTH; x += BACKDROP_SAMPLE_STEP) {
                    const int index = getpixel(picture.bitmap, x, (top + y) % PICTURE_ROWS);
                    sampled++;
                    matching += shows_colour(shot, palette_, side * PLAYFIELD_WIDTH + x, y, index);
                }
            best = std::max(best, static_cast<double>(matching) / sampled);
        }
        return best;
    }

private:
    Picture sheet_{"gfx/player.bmp"};
    PALETTE palette_;
};

TEST_F(ShipInPlay, EachPlayfieldShowsItsOwnBackdropWithTheStatusDisplayOnTheSeam)
{
    ASSERT_TRUE(start_playing());
    ASSERT_TRUE(wait_for_screen(ships_at(0, 160)));
    const Screenshot shot = screenshot();
    EXPECT_TRUE(shows_status_frames(shot));
    EXPECT_GT(backdrop_share(shot, 0, "gfx/underlay.bmp"), BACKDROP_SHOWING) << "the left backdrop";
    EXPECT_GT(backdrop_share(shot, 1, "gfx/underlay2.bmp"), BACKDROP_SHOWING) << "the right backdrop";
    // The other side's picture does not fit.
    EXPECT_LT(backdrop_share(shot, 0, "gfx/underlay2.bmp"), BACKDROP_SHOWING);
}

TEST_F(ShipInPlay, FliesRightAndSwapsPlayfields)
{
    ASSERT_TRUE(start_playing());
    ASSERT_TRUE(wait_for_screen(ships_at(0, 160)))
        << "a new game starts with the ship at the centre of the left playfield";

    // Five pixels a tick: a second of holding reaches the right edge.
    press("Right", 1000);
    EXPECT_TRUE(wait_for_screen(ships_at(0, 315)));

    press("c", 100);
    EXPECT_TRUE(wait_for_screen(ships_at(1, 315))) << "after the swap the small ship is in the right playfield";
}

} // namespace
