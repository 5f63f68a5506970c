// The ship's weapons in the real window, over stage 2's lattices and its
// first waves: a held and released charge sends the charge wave's bars up
// the other playfield; with autofire on, the twin shots climb above the
// ship in its own playfield and the heavy shots in the other.
//
// Shots and bars are drawn through the tint map: each of their shades lays
// its tint over the base colour beneath. The backdrop is base colours only,
// so a shot shows as its sprite's pattern of tints at its gun, and a bar as
// a row of the bars' tint centred on the ship's column: patterns that the
// enemies passing by, their bullets and their explosions do not make.
#include "game_screens.h"
#include "game_session.h"
#include "picture_match.h"

#include "core/world.h"
#include "display/palette.h"
#include "frontend/menu_state.h"
#include "sprites/sheet_cells.h"
#include "sprites/sprite_ops.h"

#include <algorithm>
#include <span>

namespace {

// A new game's ship; no key that moves it is pressed.
constexpr int SHIP_X = 160;
constexpr int SHIP_Y = 350;
// The top rows of the small ship (own playfield) and the large one.
constexpr int SMALL_SHIP_TOP = SHIP_Y - 3;
constexpr int LARGE_SHIP_TOP = SHIP_Y - 19;
// The twin guns sit this far either side of a level ship.
constexpr int TWIN_GUN_OFFSET = 5;
// How far left of its position each kind of shot's sprite is drawn.
constexpr int THIN_SHOT_LEFT = 3;
constexpr int HEAVY_SHOT_LEFT = 5;
// Text and enemies may cover part of a shot.
constexpr double SHOT_SHOWING = 0.75;
// The plain bars of the charge wave are filled in the pale blue tint.
constexpr int WAVE_BAR_TINT = 3;
// A bar is centred on the wave's column; one at least 17 pixels wide is
// wider than any shot (11).
constexpr int NARROWEST_BAR_HALF = 8;
// A fresh bar is 10 rows high.
constexpr int BAR_ROWS_SEEN = 5;
constexpr int CHARGE_MS = 1500;

using Seen = std::function<bool(const Screenshot&)>;

// Whether the screen shows tint `tint` of any base colour at (x, y).
bool shows_tint(const Screenshot& shot, const RGB* palette, int x, int y, int tint)
{
    for (int base = 1; base <= BASE_COLOUR_COUNT; base++)
        if (shows_colour(shot, palette, x, y, palette_index(tint, base)))
            return true;
    return false;
}

class ArsenalInPlay : public GameSession {
protected:
    void SetUp() override
    {
        GameSession::SetUp();
        ASSERT_NE(sheet_.bitmap, nullptr);
        // The sheet marks the shades; the game turns the marks into them.
        apply_shade_markers(sheet_.bitmap);
        compute_stage_palette(1, menu_palette_);
        compute_stage_palette(2, palette_);
    }

    // From the title menu into a game on stage 2, each key checked by the
    // screen it leads to.
    void start_playing_stage_two()
    {
        start_game();
        ASSERT_TRUE(wait_for_screen(showing_press_space_screen));
        ASSERT_NO_FATAL_FAILURE(step("space", menu_on(MENU_START_GAME), "the menu"));
        ASSERT_NO_FATAL_FAILURE(step("Down", menu_on(MENU_DIFFICULTY), "difficulty"));
        ASSERT_NO_FATAL_FAILURE(step("Down", menu_on(MENU_STAGE), "the stage"));
        ASSERT_NO_FATAL_FAILURE(step("Right", text("STAGE - 2", 400, 260, menu_palette_), "stage 2"));
        ASSERT_NO_FATAL_FAILURE(step("Up", menu_on(MENU_DIFFICULTY), "difficulty"));
        ASSERT_NO_FATAL_FAILURE(step("Up", menu_on(MENU_START_GAME), "start game"));
        ASSERT_NO_FATAL_FAILURE(step("Return", text("S T A G E   2", 160, 200, palette_, TextAlign::CENTRE),
                                     "the stage-2 intro"));
    }

    // A pair of twin shots above the small ship, one from each gun.
    bool twin_shots_above_ship(const Screenshot& shot) const
    {
        const int last_top = SMALL_SHIP_TOP - thin_shot_cells[0].h;
        for (int top = 0; top <= last_top; top++)
            if (shot_at(shot, thin_shot_cells, 0, SHIP_X - TWIN_GUN_OFFSET - THIN_SHOT_LEFT, top)
                && shot_at(shot, thin_shot_cells, 0, SHIP_X + TWIN_GUN_OFFSET - THIN_SHOT_LEFT, top))
                return true;
        return false;
    }

    // A heavy shot above the large ship in the other playfield.
    bool heavy_shot_above_ship(const Screenshot& shot) const
    {
        const int last_top = LARGE_SHIP_TOP - heavy_shot_cells[0].h;
        for (int top = 0; top <= last_top; top++)
            if (shot_at(shot, heavy_shot_cells, 1, SHIP_X - HEAVY_SHOT_LEFT, top))
                return true;
        return false;
    }

    // Rows above the large ship crossed by a bar of the charge wave: a run
    // of the bars' tint centred on the ship's column and wider than a shot.
    int wave_bar_rows(const Screenshot& shot) const
    {
        const int side = 1;
        int rows = 0;
        for (int y = 0; y < LARGE_SHIP_TOP; y++) {
            const auto bar_at = [&](int x) {
                return x >= 0 && x < PLAYFIELD_WIDTH
                    && shows_tint(shot, palette_, side * PLAYFIELD_WIDTH + x, y, WAVE_BAR_TINT);
            };
            if (!bar_at(SHIP_X))
                continue;
            int left = 0;
            while (bar_at(SHIP_X - left - 1))
                left++;
            int right = 0;
            while (bar_at(SHIP_X + right + 1))
                right++;
            rows += left == right && left >= NARROWEST_BAR_HALF;
        }
        return rows;
    }

private:
    Seen menu_on(int selection) const
    {
        return [this, selection](const Screenshot& shot) { return showing_menu_on(shot, menu_palette_, selection); };
    }

    static Seen text(const char* line, int x, int y, const RGB* palette, TextAlign align = TextAlign::LEFT)
    {
        const ScreenText screen_text{line, x, y, align};
        return [palette, screen_text](const Screenshot& shot) { return shows_text(shot, palette, screen_text); };
    }

    void step(const char* x_key, const Seen& seen, const char* what)
    {
        press(x_key, TAP_MS);
        ASSERT_TRUE(wait_for_screen(seen)) << x_key << " for " << what;
    }

    // The share of the cell's shaded pixels that show their shade's tint
    // with the cell's top-left corner at playfield (left, top) of `side`.
    double shot_share(const Screenshot& shot, const SheetCell& cell, int side, int left, int top) const
    {
        int shaded = 0;
        int showing = 0;
        for (int cy = 0; cy < cell.h; cy++)
            for (int cx = 0; cx < cell.w; cx++) {
                const int shade = getpixel(sheet_.bitmap, cell.x + cx, cell.y + cy);
                if (shade == 0)
                    continue;
                shaded++;
                showing += shows_tint(shot, palette_, side * PLAYFIELD_WIDTH + left + cx, top + cy, tint_of(shade));
            }
        return shaded ? static_cast<double>(showing) / shaded : 0.0;
    }

    // Whether one of a shot's frames shows at (left, top): the game picks a
    // frame at random for each drawing.
    bool shot_at(const Screenshot& shot, std::span<const SheetCell> frames, int side, int left, int top) const
    {
        return std::ranges::any_of(
            frames, [&](const SheetCell& cell) { return shot_share(shot, cell, side, left, top) >= SHOT_SHOWING; });
    }

    Picture sheet_{"gfx/little.bmp"};
    PALETTE menu_palette_;
    PALETTE palette_;
};

TEST_F(ArsenalInPlay, AutofireShootsIntoBothPlayfieldsAndACharge)
{
    ASSERT_NO_FATAL_FAILURE(start_playing_stage_two());
    const Screenshot before = screenshot();
    EXPECT_FALSE(twin_shots_above_ship(before)) << "no shots before the ship fires";
    EXPECT_FALSE(heavy_shot_above_ship(before));
    EXPECT_EQ(wave_bar_rows(before), 0);

    // The charge comes first: the stage's first darts reach the ship's
    // height a few seconds in and may shoot it down, and a lost ship loses
    // its charge, while a new ship fires again on autofire.
    // A second and a half of charge: seekers here and a wave over there.
    press("x", CHARGE_MS);
    EXPECT_TRUE(wait_for_screen([this](const Screenshot& shot) { return wave_bar_rows(shot) >= BAR_ROWS_SEEN; },
                                std::chrono::seconds(3)))
        << "the charge wave's bars rise in the other playfield";

    press("a", 100);
    EXPECT_TRUE(wait_for_screen([this](const Screenshot& shot) { return twin_shots_above_ship(shot); }))
        << "twin shots climb above the ship";
    EXPECT_TRUE(wait_for_screen([this](const Screenshot& shot) { return heavy_shot_above_ship(shot); }))
        << "heavy shots climb in the other playfield";
}

} // namespace
