/*
 * Runs the options screen one frame per tick. Each frame it draws the rows on a panel with the
 * selected row's band cut out, then sends keys either to the menu moves or, while a row is being
 * typed, through the keyboard queue. The rows' behaviour lives in options_rows; this file owns the
 * layout, the leaving flag and the order of a frame. Changed settings are saved once the loop
 * ends, whether it ends through BACK, Esc or the close button.
 */
#include "frontend/options_screen.h"

#include "desktop/window_events.h"
#include "display/playfield.h"
#include "display/retrace.h"
#include "display/window_mode.h"
#include "frontend/menu_colours.h"
#include "frontend/menu_input.h"
#include "frontend/options_rows.h"
#include "game/settings.h"
#include "game/tick_clock.h"

#include <allegro.h>

namespace {

// The title menu's look: a panel with a highlight band cut out of it.
constexpr int PANEL_LEFT = 90;
constexpr int PANEL_RIGHT = 550;
constexpr int PANEL_TOP = 137;
constexpr int BAND_GAP = 5;
constexpr int ROW_SPACING = 30;
constexpr int FIRST_ROW_Y = 160;
constexpr int BAND_ABOVE_TEXT = 5;
constexpr int BAND_HEIGHT = 19;
// With eight rows the panel ends at 160 + 30 × 7 + 19 + 5 = 394, one gap below the last band.
constexpr int PANEL_BOTTOM = FIRST_ROW_Y + ROW_SPACING * (OPTION_COUNT - 1) + BAND_HEIGHT + BAND_GAP;
constexpr int ROW_X = 120;
constexpr int CENTRE_X = 320;
constexpr int TITLE_Y = 100;
constexpr int HINT_Y = 440;
constexpr int REFUSAL_Y = PANEL_BOTTOM + 12;

void draw_options(BITMAP* target)
{
    clear_bitmap(target);
    textout_centre_ex(target, font, "O P T I O N S", CENTRE_X, TITLE_Y, -1, -1);
    // The panel is drawn in three fills so that a BAND_GAP-high strip of background shows above
    // and below the band. For the first row the band runs from 155 to 174 and the upper fill from
    // 137 to 150.
    const int band_top = FIRST_ROW_Y - BAND_ABOVE_TEXT + ROW_SPACING * options.selection;
    const int band_bottom = band_top + BAND_HEIGHT;
    rectfill(target, PANEL_LEFT, PANEL_TOP, PANEL_RIGHT, band_top - BAND_GAP, MENU_PANEL_COLOUR);
    rectfill(target, PANEL_LEFT, band_top, PANEL_RIGHT, band_bottom, HIGHLIGHT_COLOUR);
    rectfill(target, PANEL_LEFT, band_bottom + BAND_GAP, PANEL_RIGHT, PANEL_BOTTOM, MENU_PANEL_COLOUR);
    for (int row = 0; row < OPTION_COUNT; row++)
        textout_ex(target, font, option_line(row).c_str(), ROW_X, FIRST_ROW_Y + ROW_SPACING * row, -1, -1);
    if (!options.refusal.empty())
        textout_centre_ex(target, font, options.refusal.c_str(), CENTRE_X, REFUSAL_Y, FAILED_COLOUR, -1);
    textout_centre_ex(target, font, options.typing ? "ENTER TAKES IT  -  ESC KEEPS THE OLD" : "ESC GOES BACK",
                      CENTRE_X, HINT_Y, -1, -1);
}

bool leaving;

void leave_options()
{
    leaving = true;
}

void choose_option()
{
    if (options.selection == OPTION_BACK) {
        leave_options();
        return;
    }
    // Keys queued before Enter are discarded so they do not become the first typed characters.
    clear_keybuf();
    start_typing();
}

const MenuMoves option_moves = {
    [] { options.selection = (options.selection + OPTION_COUNT - 1) % OPTION_COUNT; },
    [] { options.selection = (options.selection + 1) % OPTION_COUNT; },
    [] { step_option(-1); },
    [] { step_option(1); },
    choose_option,
    leave_options,
};

// Typing takes the keyboard's own queue, letters in the case typed; the
// keys that end it wait until they are let go before the rows move again.
void read_typing()
{
    // Reading stops as soon as typing ends, so later keys in the queue are not typed.
    while (options.typing && keypressed()) {
        const int pressed = readkey();
        // readkey packs the scancode in the high byte and the character in the low byte.
        const int scancode = pressed >> 8;
        if (scancode == KEY_ENTER || scancode == KEY_ENTER_PAD || scancode == KEY_ESC) {
            finish_typing(scancode != KEY_ESC);
            delay_menu_keys();
        } else if (scancode == KEY_BACKSPACE)
            erase_character();
        else
            type_character(static_cast<char>(pressed & 0xFF));
    }
}

} // namespace

void options_screen()
{
    const DisplayChoice display = display_choice();
    // The state is reset on each entry, with the window settings taken from the display in use.
    options = {};
    options.windowed = display.windowed;
    options.scale_setting = display.scale_setting;
    leaving = false;
    // The key that chose OPTIONS is still down.
    delay_menu_keys();
    while (!leaving && !close_requested()) {
        draw_options(display_whole);
        if (options.typing)
            read_typing();
        else
            read_menu_moves(option_moves);
        wait_for_tick_dropping_backlog();
        wait_retrace();
        show_frame_buffer();
    }
    save_changed_settings();
}
