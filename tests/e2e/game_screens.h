#pragma once

#include "screenshot.h"

#include <allegro.h>

// The splash picture with the wait notice, or the press-space notice, over it.
bool showing_wait_screen(const Screenshot& shot);
bool showing_press_space_screen(const Screenshot& shot);

// Whether the screen shows palette entry `index` of `palette` at (x, y).
bool shows_colour(const Screenshot& shot, const RGB* palette, int x, int y, int index);

// The row of the title menu's `item` (a MenuItem) from the top: ONLINE
// SCORES shows only with a score server set, and the items below it move up
// a row without it.
int shown_menu_row(int item, bool online_scores_shown = false);

// The title menu with item `selection` highlighted: a few pixels of every
// panel, read through `palette`.
bool showing_menu_on(const Screenshot& shot, const RGB* palette, int selection, bool online_scores_shown = false);

// Play, read through the stage's palette: the seam between the playfields
// as the status display draws it on every shown frame.
bool showing_play(const Screenshot& shot, const RGB* palette);

enum class TextAlign { LEFT, RIGHT, CENTRE };

// A line of text as the game draws it in its own font: anchored at (x, y)
// like the library's textout, textout_right and textout_centre.
struct ScreenText {
    const char* text;
    int x;
    int y;
    TextAlign align = TextAlign::LEFT;
    // The one palette entry the lettering is drawn in, or -1 for the font's
    // own colours.
    int colour = -1;
    // Pixels added between letters, as the controls line has them.
    int letter_spacing = 0;
};

// Whether every inked pixel of `line`, drawn in the game's font and read
// through `palette`, shows on screen; the background is not compared.
bool shows_text(const Screenshot& shot, const RGB* palette, const ScreenText& line);
