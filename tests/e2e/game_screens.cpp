#include "game_screens.h"

#include "game_session.h"
#include "picture_match.h"

#include "core/data_files.h"
#include "frontend/menu_state.h"

#include <algorithm>
#include <string>

namespace {

constexpr double MOSTLY = 0.9;
constexpr double SPLASH_SHOWING = 0.7;
constexpr int WAIT_LEFT = 440;
constexpr int WAIT_TOP = 300;
constexpr int PRESS_LEFT = 390;
constexpr int PRESS_TOP = 320;
// The menu's highlight bar: the top of the first item's bar and the step
// from one item to the next.
constexpr int FIRST_BAR_TOP = 195;
constexpr int ITEM_STEP = 30;
constexpr int MENU_PANEL_BOTTOM = 410;
constexpr int CREDIT_BAR_TOP = 430;

struct Probe {
    int x, y, colour;
};

// The splash picture with one of its notices drawn over it, both read
// through the splash's own palette.
bool showing_splash_with(const Screenshot& shot, const Picture& notice, int left, int top)
{
    static const Picture splash("gfx/splash.bmp");
    return share_matching(shot, notice, splash.palette, left, top) > MOSTLY
        && share_matching(shot, splash, splash.palette, 0, 0) > SPLASH_SHOWING;
}

// The font the game loads, read once from the run directory.
FONT* game_font()
{
    static DATAFILE* const data = load_datafile(GFX_DATAFILE);
    return data ? static_cast<FONT*>(data[0].dat) : nullptr;
}

int left_edge(const ScreenText& line, int width)
{
    switch (line.align) {
    case TextAlign::RIGHT:
        return line.x - width;
    case TextAlign::CENTRE:
        return line.x - width / 2;
    case TextAlign::LEFT:
        break;
    }
    return line.x;
}

} // namespace

bool showing_wait_screen(const Screenshot& shot)
{
    static const Picture wait("gfx/wait.bmp");
    return showing_splash_with(shot, wait, WAIT_LEFT, WAIT_TOP);
}

bool showing_press_space_screen(const Screenshot& shot)
{
    static const Picture press("gfx/press.bmp");
    return showing_splash_with(shot, press, PRESS_LEFT, PRESS_TOP);
}

bool shows_colour(const Screenshot& shot, const RGB* palette, int x, int y, int index)
{
    const RGB& colour = palette[index];
    return close_to(shot.at(x, y), widen_component(colour.r), widen_component(colour.g), widen_component(colour.b));
}

int shown_menu_row(int item, bool online_scores_shown)
{
    return item > MENU_ONLINE_SCORES && !online_scores_shown ? item - 1 : item;
}

bool showing_menu_on(const Screenshot& shot, const RGB* palette, int selection, bool online_scores_shown)
{
    const int bar_top = FIRST_BAR_TOP + ITEM_STEP * shown_menu_row(selection, online_scores_shown);
    // The panel grows by the row ONLINE SCORES takes, its foot under the
    // credit bar.
    const int panel_bottom = std::min(MENU_PANEL_BOTTOM + (online_scores_shown ? ITEM_STEP : 0), CREDIT_BAR_TOP - 1);
    const Probe probes[] = {
        {320, 20, 13},                  // centre stripe
        {375, 177, 145},                // menu panel, top and bottom rows
        {375, panel_bottom, 145},
        {375, bar_top - 2, 0},          // gap above the highlight bar
        {375, bar_top + 10, 81},        // highlight bar
        {55, 210, 97},                  // high-score header
        {55, 300, 161},                 // high-score rows, no record marked
        {146, 300, 0},                  // divider between labels and scores
        {365, CREDIT_BAR_TOP + 5, 113}, // credit bar
    };
    for (const Probe& p : probes)
        if (!shows_colour(shot, palette, p.x, p.y, p.colour))
            return false;
    return true;
}

bool showing_play(const Screenshot& shot, const RGB* palette)
{
    return shows_colour(shot, palette, 320, 5, 17) && shows_colour(shot, palette, 319, 5, 1) &&
           shows_colour(shot, palette, 320, 400, 17);
}

bool shows_text(const Screenshot& shot, const RGB* palette, const ScreenText& line)
{
    FONT* const font_of_game = game_font();
    if (!font_of_game)
        return false;
    const std::string text = line.text;
    const auto advance = [&](char c) { return text_length(font_of_game, std::string(1, c).c_str()) + line.letter_spacing; };
    int width = -line.letter_spacing;
    for (const char c : text)
        width += advance(c);
    const int height = text_height(font_of_game);
    BITMAP* const lettering = create_bitmap(std::max(width, 1), height);
    clear_bitmap(lettering);
    int letter_x = 0;
    for (const char c : text) {
        textout_ex(lettering, font_of_game, std::string(1, c).c_str(), letter_x, 0, line.colour, -1);
        letter_x += advance(c);
    }

    const int left = left_edge(line, width);
    bool all_shown = true;
    for (int y = 0; y < height && all_shown; y++)
        for (int x = 0; x < width && all_shown; x++) {
            const int index = getpixel(lettering, x, y);
            const int screen_x = left + x;
            const int screen_y = line.y + y;
            if (index == 0 || screen_x < 0 || screen_y < 0 || screen_x >= shot.width || screen_y >= shot.height)
                continue;
            all_shown = shows_colour(shot, palette, screen_x, screen_y, index);
        }
    destroy_bitmap(lettering);
    return all_shown;
}
