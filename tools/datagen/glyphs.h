#pragma once

// The game's lettering as pixel art: every printable ASCII character drawn
// on a grid 7 rows high, as wide as the character needs ('#' is ink).
constexpr int GLYPH_ROWS = 7;
constexpr char FIRST_GLYPH = ' ';
constexpr char LAST_GLYPH = '~';

struct Glyph {
    char character;
    const char* rows[GLYPH_ROWS];
};

// The pixel art of `c`; lower case letters share the capitals' shapes.
const Glyph& glyph_for(char c);
int glyph_width(const Glyph& glyph);
bool glyph_ink(const Glyph& glyph, int column, int row);
