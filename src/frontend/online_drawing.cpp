/*
 * Draws the online scores screen each frame from an OnlineView alone, from top to bottom: the
 * title, the difficulty selector, the column headings, either the table or a state line, an
 * optional notice, and the key hints. Each fixed panel is filled first, and its text is then drawn
 * over it in the font's own colour on a clear background. draw_online_screen is the only entry
 * point. The helpers in the anonymous namespace place text by column and colour the selected and
 * own rows.
 */
#include "frontend/online_drawing.h"

#include "core/game_state.h"
#include "display/playfield.h"
#include "frontend/menu_colours.h"

#include <string>

namespace {

// A band sits this far above its line of text, as on the menu.
constexpr int BAND_ABOVE_TEXT = 5;
// A band is 19 pixels high and starts 5 above the text's y, so a row at y 199 gets a band from 194
// to 213.
constexpr int BAND_HEIGHT = 19;

struct Panel {
    int left, top, right, bottom;
};

constexpr int CENTRE_X = 320;
constexpr int TITLE_Y = 30;
constexpr Panel difficulty_panel = {40, 60, 600, 90};
constexpr int DIFFICULTY_Y = 71;
constexpr Panel heading_panel = {40, 100, 600, 128};
constexpr int HEADING_Y = 110;
constexpr Panel table_panel = {40, 133, 600, 420};
constexpr int STATE_Y = 270;
constexpr Panel footer_panel = {40, 430, 600, 461};
constexpr int FOOTER_Y = 441;
constexpr Panel notice_panel = {140, 255, 500, 290};
constexpr int NOTICE_Y = 268;

// A column: where its text is anchored and on which side.
struct Column {
    const char* heading;
    int x;
    bool right_aligned;
};
// A right-aligned column ends its text at x, so numbers of any width line up on their last digit.
constexpr Column rank_column = {"RANK", 80, true};
constexpr Column name_column = {"NAME", 110, false};
constexpr Column score_column = {"SCORE", 420, true};
constexpr Column stage_column = {"STAGE", 450, false};
constexpr Column won_column = {"WON", 540, false};
// This order is the order in which the headings are drawn; each row writes the same columns by
// name.
constexpr Column columns[] = {rank_column, name_column, score_column, stage_column, won_column};
// The player's own entry is marked left of its rank as well as by its band.
constexpr int OWN_MARK_X = 46;

void fill(BITMAP* target, const Panel& panel, int colour)
{
    rectfill(target, panel.left, panel.top, panel.right, panel.bottom, colour);
}

void write(BITMAP* target, const Column& column, int y, const std::string& text)
{
    if (column.right_aligned)
        textout_right_ex(target, font, text.c_str(), column.x, y, -1, -1);
    else
        textout_ex(target, font, text.c_str(), column.x, y, -1, -1);
}

// Row 2 sits at y 145 + 27 × 2 = 199. When the selection and the own entry fall on the same row,
// the selection colour wins and the '>' mark still shows it is the player's.
void draw_row(BITMAP* target, const OnlineView& view, int row)
{
    const OnlineEntry& entry = view.entries[row];
    const int y = ONLINE_FIRST_ROW_Y + ONLINE_ROW_SPACING * row;
    const bool own = row == view.own_row;
    if (row == view.selection || own)
        rectfill(target, table_panel.left, y - BAND_ABOVE_TEXT, table_panel.right, y - BAND_ABOVE_TEXT + BAND_HEIGHT,
                 row == view.selection ? HIGHLIGHT_COLOUR : RECORD_COLOUR);
    if (own)
        textout_ex(target, font, ">", OWN_MARK_X, y, -1, -1);
    write(target, rank_column, y, std::to_string(entry.rank));
    write(target, name_column, y, entry.name);
    write(target, score_column, y, std::to_string(entry.score));
    write(target, stage_column, y, std::to_string(entry.stage_reached));
    write(target, won_column, y, entry.won ? "YES" : "NO");
}

// Returns the message that replaces the table, or nullptr when there are fetched entries to draw;
// a fetched but empty table reads NO SCORES YET.
const char* state_line(const OnlineView& view)
{
    if (view.state == OnlineTableState::LOADING)
        return "LOADING";
    if (view.state == OnlineTableState::UNREACHABLE)
        return "COULD NOT REACH THE SERVER";
    if (view.entries.empty())
        return "NO SCORES YET";
    return nullptr;
}

void draw_notice(BITMAP* target, const char* text, int colour)
{
    fill(target, notice_panel, colour);
    textout_centre_ex(target, font, text, CENTRE_X, NOTICE_Y, -1, -1);
}

} // namespace

void draw_online_screen(BITMAP* target, const OnlineView& view)
{
    clear_bitmap(target);
    textout_centre_ex(target, font, "O N L I N E   S C O R E S", CENTRE_X, TITLE_Y, -1, -1);
    fill(target, difficulty_panel, HEADER_PANEL_COLOUR);
    // view.difficulty indexes difficulty_names directly, so it must be a valid difficulty.
    const std::string difficulty = std::string("<  ") + difficulty_names[view.difficulty] + "  >";
    textout_centre_ex(target, font, difficulty.c_str(), CENTRE_X, DIFFICULTY_Y, -1, -1);
    fill(target, heading_panel, HEADER_PANEL_COLOUR);
    for (const Column& column : columns)
        write(target, column, HEADING_Y, column.heading);
    fill(target, table_panel, TABLE_PANEL_COLOUR);
    // Rows are drawn only when state_line has nothing to say, so rows never appear under a state
    // message.
    if (const char* line = state_line(view))
        textout_centre_ex(target, font, line, CENTRE_X, STATE_Y, -1, -1);
    else
        for (int row = 0; row < static_cast<int>(view.entries.size()); row++)
            draw_row(target, view, row);
    // A running download's notice covers any refusal notice still counting down; both use the same
    // panel over the table.
    if (view.downloading)
        draw_notice(target, "DOWNLOADING", HEADER_PANEL_COLOUR);
    else if (view.notice_frames > 0)
        draw_notice(target, view.notice, FAILED_COLOUR);
    fill(target, footer_panel, CREDIT_BAR_COLOUR);
    textout_centre_ex(target, font, "LEFT RIGHT DIFFICULTY   FIRE WATCH   ESC BACK", CENTRE_X, FOOTER_Y, -1, -1);
}
