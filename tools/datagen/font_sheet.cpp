#include "font_sheet.h"

#include "display/palette.h"
#include "glyphs.h"
#include "indexed_image.h"

#include <cctype>

namespace {

// Glyph rows are doubled. A glyph column that holds a stem (two ink cells
// one above the other) is two pixels wide and any other column one pixel,
// so every stem is as thick as every bar while letters stay narrow enough
// for the game's boxes and panels. One column and row more carry the drop
// shadow, which also parts one letter from the next.
constexpr int ROW_SCALE = 2;
constexpr int BOX_BORDER = 255;
constexpr int SHEET_COLUMNS = 16;

// Lit from above: a bluish-white rim, light grey body, darker grey base and
// a near-black shadow. The same in both stage palettes and never a hazard
// colour, so text can lie under the ship without harm.
constexpr int INK_HIGHLIGHT = palette_index(13, 13);
constexpr int INK_BODY = 13;
constexpr int INK_BASE = 14;
constexpr int INK_SHADOW = 1;

int ink_for_row(int y)
{
    if (y < 3)
        return INK_HIGHLIGHT;
    if (y < 9)
        return INK_BODY;
    return INK_BASE;
}

constexpr int STEM_WIDTH = 2;

int column_width(const Glyph& glyph, int column)
{
    for (int row = 0; row + 1 < GLYPH_ROWS; row++)
        if (glyph_ink(glyph, column, row) && glyph_ink(glyph, column, row + 1))
            return STEM_WIDTH;
    return 1;
}

// Left edge in pixels of glyph column `column`.
int column_left(const Glyph& glyph, int column)
{
    int left = 0;
    for (int c = 0; c < column; c++)
        left += column_width(glyph, c);
    return left;
}

// In a letter, a lone cell of a one-pixel column, with no ink beside it in
// its row, is a step of a diagonal: it is drawn two pixels wide as well,
// into the empty cell beside it (the one to its right, or to its left at
// the glyph's right edge), so diagonals are as thick as stems.
bool lone_step(const Glyph& glyph, int column, int row)
{
    if (!std::isalpha(static_cast<unsigned char>(glyph.character)))
        return false;
    const int w = glyph_width(glyph);
    const bool ink_left = column > 0 && glyph_ink(glyph, column - 1, row);
    const bool ink_right = column + 1 < w && glyph_ink(glyph, column + 1, row);
    return w > 1 && column_width(glyph, column) == 1 && !ink_left && !ink_right;
}

int box_width(const Glyph& glyph)
{
    const int last = glyph_width(glyph) - 1;
    return column_left(glyph, last) + column_width(glyph, last) + 1;
}

void draw_glyph(BITMAP* sheet, const Glyph& glyph, int left, int top)
{
    const int w = glyph_width(glyph);
    for (int pass = 0; pass < 2; pass++) {
        const int offset = pass == 0 ? 1 : 0;
        for (int row = 0; row < GLYPH_ROWS; row++)
            for (int column = 0; column < w; column++) {
                if (!glyph_ink(glyph, column, row))
                    continue;
                const bool widened = lone_step(glyph, column, row);
                const int first = widened && column + 1 == w ? -1 : 0;
                const int last = widened && column + 1 < w ? 1 : column_width(glyph, column) - 1;
                for (int sy = 0; sy < ROW_SCALE; sy++)
                    for (int sx = first; sx <= last; sx++) {
                        const int y = row * ROW_SCALE + sy;
                        const int colour = pass == 0 ? INK_SHADOW : ink_for_row(y);
                        putpixel(sheet, left + column_left(glyph, column) + sx + offset, top + y + offset, colour);
                    }
            }
    }
}

} // namespace

void write_font_sheet(const char* path)
{
    const int glyph_count = LAST_GLYPH - FIRST_GLYPH + 1;
    const int rows = (glyph_count + SHEET_COLUMNS - 1) / SHEET_COLUMNS;
    int widest_row = 0;
    for (int r = 0; r < rows; r++) {
        int width = 1;
        for (int i = r * SHEET_COLUMNS; i < glyph_count && i < (r + 1) * SHEET_COLUMNS; i++)
            width += box_width(glyph_for(static_cast<char>(FIRST_GLYPH + i))) + 1;
        if (width > widest_row)
            widest_row = width;
    }

    BITMAP* sheet = blank_image(widest_row, rows * (FONT_HEIGHT + 1) + 1, BOX_BORDER);
    int x = 1;
    int y = 1;
    for (int i = 0; i < glyph_count; i++) {
        if (i > 0 && i % SHEET_COLUMNS == 0) {
            x = 1;
            y += FONT_HEIGHT + 1;
        }
        const Glyph& glyph = glyph_for(static_cast<char>(FIRST_GLYPH + i));
        rectfill(sheet, x, y, x + box_width(glyph) - 1, y + FONT_HEIGHT - 1, 0);
        draw_glyph(sheet, glyph, x, y);
        x += box_width(glyph) + 1;
    }

    PALETTE palette;
    compute_stage_palette(1, palette);
    save_indexed(path, sheet, palette);
    destroy_bitmap(sheet);
}
