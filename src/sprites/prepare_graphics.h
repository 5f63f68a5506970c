#pragma once

#include <allegro.h>

// The loaded font datafile; its first object is the game's font.
extern DATAFILE* game_data;

// Palettes, frame buffer, font and splash screen, then every sprite set.
void prepare_graphics();
// The first three steps alone: what the menus and the frame need to draw
// text. Used by prepare_graphics and by tools that draw without sprites.
void prepare_palettes_display_and_font();
