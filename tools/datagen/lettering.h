#pragma once

#include <allegro.h>

// Large lettering from the font's pixel art: every glyph pixel becomes a
// `scale` x `scale` block. `colour_at_row` picks the fill for each pixel row
// of the lettering (0 at its top), so fills can run in gradients.
using RowColour = int (*)(int row, int height);

int lettering_width(const char* text, int scale);
void draw_lettering(BITMAP* target, const char* text, int left, int top, int scale,
                    RowColour colour_at_row, int outline_colour);
