#pragma once

// Height in pixels of every glyph of the game font.
constexpr int FONT_HEIGHT = 16;

// Writes the game font as a glyph grid picture in the layout the library's
// font importer reads: every character from ' ' to '~' in its own box,
// boxes separated by colour 255, index 0 transparent.
void write_font_sheet(const char* path);
