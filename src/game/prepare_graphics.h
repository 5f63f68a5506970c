#pragma once

#include <allegro.h>

// The loaded font datafile; its first object is the game's font.
extern DATAFILE* game_data;

// Loads the font datafile, after checking it is whole, and makes its font,
// which must hold every printable character, the game's font. A missing or
// damaged file ends the program.
void load_game_font();
// Palettes, frame buffer, font and splash screen, then every sprite set.
void prepare_graphics();
// Everything but the splash screen, for the tools that run the game without
// a display. Needs the trigonometry tables.
void prepare_graphics_headless();
// Whether either of the two has run.
bool graphics_prepared();
