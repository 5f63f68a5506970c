#include "frontend/menu_drawing.h"

#include "core/game_state.h"
#include "display/playfield.h"
#include "frontend/menu_colours.h"
#include "frontend/menu_state.h"
#include "game/practice.h"
#include "game/settings.h"

#include <string>

namespace {

constexpr int STRIPE_STEP = 4;
constexpr int LAST_STRIPE_PHASE = 39;
// Past this phase the two outermost stripes change colour.
constexpr int LATE_STRIPE_PHASE = 19;
constexpr int PHASES_PER_PIXEL = 8;

// A full-height line either side of the centre. `drift` is -1 or 1 for the
// stripes that slide outwards as the phase grows, 0 for the centre ones.
struct Stripe {
    int x;
    int drift;
    int colour;
    int late_colour;
};

const Stripe stripes[] = {
    {320, 0, 13, 13},    {319, 0, 8, 8},      {321, 0, 10, 10},
    {318, -1, 97, 97},   {313, -1, 97, 97},   {308, -1, 161, 161}, {303, -1, 161, 177},
    {322, 1, 49, 49},    {327, 1, 49, 49},    {332, 1, 113, 113},  {337, 1, 113, 209},
};

constexpr int TITLE_Y = 100;
constexpr int CENTRE_X = 320;

constexpr int ROW_SPACING = 30;
// A highlighted band sits this far from the panel around it: a black gap.
constexpr int BAND_GAP = 5;

struct Panel {
    int left, top, right, bottom;
    int colour;
};

constexpr Panel menu_panel = {370, 177, 600, 410, MENU_PANEL_COLOUR};
constexpr int HIGHLIGHT_TOP = 195;
constexpr int HIGHLIGHT_HEIGHT = 19;
constexpr int ITEM_X = 400;
constexpr int FIRST_ITEM_Y = 200;

constexpr Panel score_header = {50, 197, 250, 227, HEADER_PANEL_COLOUR};
constexpr Panel score_panel = {50, 232, 250, 341, TABLE_PANEL_COLOUR};
constexpr Panel score_divider = {144, 232, 149, 341, 0};
constexpr int RECORD_TOP = 240;
constexpr int RECORD_HEIGHT = 24;
constexpr int LABEL_RIGHT = 137;
constexpr int SCORE_X = 157;
constexpr int HEADER_Y = 207;
constexpr int FIRST_SCORE_Y = 247;

constexpr Panel credit_bar = {360, 430, 635, 461, CREDIT_BAR_COLOUR};
constexpr int CREDIT_RIGHT = 625;
constexpr int CREDIT_Y = 440;
constexpr const char* CREDIT_LINE = "A TANDELMORIX TEAM GAME";

// Across from the credit bar, in red, while a new record or new keys are
// missing from the settings file.
constexpr Panel unsaved_bar = {5, 430, 280, 461, FAILED_COLOUR};
constexpr int UNSAVED_X = 15;
constexpr const char* UNSAVED_NOTICE = "COULD NOT SAVE INIT.TXT";

// Under the high scores, clear of the stripes and the bars below: green
// when the game was entered, red when it was not.
constexpr Panel score_notice_bar = {50, 356, 250, 387, HIGHLIGHT_COLOUR};
constexpr int SCORE_NOTICE_CENTRE = (score_notice_bar.left + score_notice_bar.right) / 2;
constexpr int SCORE_NOTICE_Y = score_notice_bar.top + 10;

void fill(BITMAP* target, const Panel& panel)
{
    rectfill(target, panel.left, panel.top, panel.right, panel.bottom, panel.colour);
}

// The panel with the rows top..top + height in `colour`, cut out of it with
// a black gap above and below.
void fill_with_band(BITMAP* target, const Panel& panel, int top, int height, int colour)
{
    const int bottom = top + height;
    rectfill(target, panel.left, panel.top, panel.right, top - BAND_GAP, panel.colour);
    rectfill(target, panel.left, top, panel.right, bottom, colour);
    rectfill(target, panel.left, bottom + BAND_GAP, panel.right, panel.bottom, panel.colour);
}

void draw_stripes(BITMAP* target)
{
    const int slide = stripe_phase / PHASES_PER_PIXEL;
    const bool late = stripe_phase > LATE_STRIPE_PHASE;
    for (const Stripe& stripe : stripes)
        vline(target, stripe.x + stripe.drift * slide, 0, SCREEN_HEIGHT, late ? stripe.late_colour : stripe.colour);
}

void draw_title(BITMAP* target)
{
    textout_right_ex(target, font, "V O R A N T I N E          ", CENTRE_X, TITLE_Y, -1, -1);
    textout_ex(target, font, "          T A N D E L M O R I X", CENTRE_X, TITLE_Y, -1, -1);
}

// Each item's line: its name, and for a choice its value after a dash.
struct ItemText {
    const char* name;
    std::string (*value)();
};

const ItemText item_texts[MENU_ITEM_COUNT] = {
    {"START GAME", nullptr},
    {"DIFFICULTY", [] { return std::string(difficulty_names[game.difficulty]); }},
    {"STAGE", [] { return std::to_string(game.start_stage); }},
    {"PRACTICE", [] { return std::string(practising() ? practice_boss().name : "OFF"); }},
    {"SET  CONTROLS", nullptr},
    {"ONLINE SCORES", nullptr},
    {"OPTIONS", nullptr},
    {"EXIT", nullptr},
};

// The panel was laid out for the items every menu shows; one more grows it
// down by a row, and its foot, past the last band's gap, goes under the
// credit bar drawn after it.
constexpr int ALWAYS_SHOWN_ITEMS = MENU_ITEM_COUNT - 1;

void draw_menu_panel(BITMAP* target)
{
    Panel panel = menu_panel;
    panel.bottom += ROW_SPACING * (menu_rows_shown() - ALWAYS_SHOWN_ITEMS);
    fill_with_band(target, panel, HIGHLIGHT_TOP + ROW_SPACING * menu_row(menu_selection), HIGHLIGHT_HEIGHT,
                   HIGHLIGHT_COLOUR);
    for (int item = 0; item < MENU_ITEM_COUNT; item++) {
        if (!menu_item_shown(item))
            continue;
        const ItemText& text = item_texts[item];
        const std::string line = text.value ? std::string(text.name) + " - " + text.value() : text.name;
        textout_ex(target, font, line.c_str(), ITEM_X, FIRST_ITEM_Y + ROW_SPACING * menu_row(item), -1, -1);
    }
}

void draw_score_panel(BITMAP* target)
{
    fill(target, score_header);
    textout_right_ex(target, font, "HIGH", LABEL_RIGHT, HEADER_Y, -1, -1);
    textout_ex(target, font, "SCORES", SCORE_X, HEADER_Y, -1, -1);

    if (game.new_high_score == NO_NEW_HIGH_SCORE)
        fill(target, score_panel);
    else
        fill_with_band(target, score_panel, RECORD_TOP + ROW_SPACING * game.new_high_score, RECORD_HEIGHT,
                       RECORD_COLOUR);
    for (int d = 0; d < DIFFICULTY_COUNT; d++) {
        const int y = FIRST_SCORE_Y + ROW_SPACING * d;
        textout_right_ex(target, font, difficulty_names[d], LABEL_RIGHT, y, -1, -1);
        textprintf_ex(target, font, SCORE_X, y, -1, -1, "%i", game.high_scores[d]);
    }
    fill(target, score_divider);
}

void draw_unsaved_notice(BITMAP* target)
{
    fill(target, unsaved_bar);
    textout_ex(target, font, UNSAVED_NOTICE, UNSAVED_X, CREDIT_Y, -1, -1);
}

void draw_score_notice(BITMAP* target)
{
    Panel bar = score_notice_bar;
    if (!score_notice.entered)
        bar.colour = FAILED_COLOUR;
    fill(target, bar);
    textout_centre_ex(target, font, score_notice.text.c_str(), SCORE_NOTICE_CENTRE, SCORE_NOTICE_Y, -1, -1);
}

} // namespace

void advance_stripes()
{
    stripe_phase += STRIPE_STEP;
    if (stripe_phase > LAST_STRIPE_PHASE)
        stripe_phase = 0;
}

void draw_title_menu(BITMAP* target)
{
    clear_bitmap(target);
    draw_stripes(target);
    draw_title(target);
    draw_menu_panel(target);
    draw_score_panel(target);
    if (settings_unsaved())
        draw_unsaved_notice(target);
    if (score_notice_frames > 0)
        draw_score_notice(target);
}

void draw_credit_bar(BITMAP* target)
{
    fill(target, credit_bar);
    textout_right_ex(target, font, CREDIT_LINE, CREDIT_RIGHT, CREDIT_Y, -1, -1);
}
