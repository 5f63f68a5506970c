/*
 * Measures and draws large outlined lettering from the font's glyphs, where each glyph pixel
 * becomes a `scale` x `scale` block and glyphs sit one scaled column apart. Both functions lay
 * text out by the same advance, so a width from lettering_width matches what draw_lettering
 * covers.
 */
#include "lettering.h"

#include "glyphs.h"

int lettering_width(const char* text, int scale)
{
    int width = 0;
    for (const char* c = text; *c; c++)
        width += (glyph_width(glyph_for(*c)) + 1) * scale;
    // The gap after the last glyph is dropped. For example, two glyphs three columns wide at scale
    // 2 give (4 + 4) * 2 - 2 = 14. Empty text gives -scale.
    return width - scale;
}

void draw_lettering(BITMAP* target, const char* text, int left, int top, int scale,
                    RowColour colour_at_row, int outline_colour)
{
    const int height = GLYPH_ROWS * scale;
    // Outline first: every ink block grown by one pixel on each side.
    for (int pass = 0; pass < 2; pass++) {
        int x = left;
        for (const char* c = text; *c; c++) {
            const Glyph& glyph = glyph_for(*c);
            for (int row = 0; row < GLYPH_ROWS; row++)
                for (int column = 0; column < glyph_width(glyph); column++) {
                    if (!glyph_ink(glyph, column, row))
                        continue;
                    const int bx = x + column * scale;
                    const int by = top + row * scale;
                    if (pass == 0) {
                        // Each block is grown by one pixel on every side. Every outline is drawn
                        // in pass 0, across the whole text, before any fill, so a neighbour's
                        // outline never covers ink.
                        rectfill(target, bx - 1, by - 1, bx + scale, by + scale, outline_colour);
                        continue;
                    }
                    for (int sy = 0; sy < scale; sy++)
                        hline(target, bx, by + sy, bx + scale - 1, colour_at_row(row * scale + sy, height));
                }
            x += (glyph_width(glyph) + 1) * scale;
        }
    }
}
