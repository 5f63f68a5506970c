#pragma once

#include <allegro.h>

// Moves the centre stripes on by one frame.
void advance_stripes();
// A menu frame without its credit bar: stripes, title, the menu panel with
// its highlight bar, the high-score panel with the last record marked, and a
// notice while the settings file could not be saved, and the score server's
// answer while it is news.
void draw_title_menu(BITMAP* target);
// The bar with the team's credit line; the menu draws it after reading the
// keys, so a screen that the keys open does not show it.
void draw_credit_bar(BITMAP* target);
