/*
 * Lays images out in rows on an Allegro bitmap, keeping a cursor (x, y and the open row's height)
 * in ContactLayout between calls. start_layout has to come first. start_section closes any open
 * row and prints a heading. add_sprite and add_bitmap both go through next_cell, which wraps to a
 * new row, fills a backdrop and prints the index below the image. layout_height gives the height
 * used so far, including the open row.
 */
#include "contact_layout.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int MARGIN = 8;
constexpr int GAP = 6;
constexpr int LABEL_HEIGHT = 10;
constexpr int HEADING_HEIGHT = 16;
constexpr int TEXT_COLOUR = 221;
constexpr int HEADING_COLOUR = 188;
constexpr int CELL_COLOUR = 2;  // the backdrop ground

// Places a w x h cell, wrapping to a new row when it does not fit, and
// returns its top-left corner.
void next_cell(ContactLayout& layout, int w, int h, int index, int& cell_x, int& cell_y)
{
    char label[16];
    std::snprintf(label, sizeof label, "%d", index);
    // The cell takes the wider of the image and its printed index, so a narrow image with a long
    // label does not overlap the next cell.
    const int width = std::max(w, text_length(font, label));
    if (layout.x + width > layout.canvas->w - MARGIN) {
        layout.y += layout.row_height + GAP;
        layout.x = MARGIN;
        layout.row_height = 0;
    }
    cell_x = layout.x;
    cell_y = layout.y;
    // The backdrop reaches one pixel past the image on every side: for an 8 x 8 cell at (8, 8) it
    // covers 7..16 in both directions.
    rectfill(layout.canvas, cell_x - 1, cell_y - 1, cell_x + w, cell_y + h, CELL_COLOUR);
    textout_ex(layout.canvas, font, label, cell_x, cell_y + h + 2, TEXT_COLOUR, -1);
    layout.x += width + GAP;
    // Rows are as tall as their tallest cell plus the label strip below it.
    layout.row_height = std::max(layout.row_height, h + LABEL_HEIGHT);
}

} // namespace

ContactLayout start_layout(BITMAP* canvas)
{
    return {canvas, MARGIN, MARGIN, 0};
}

void start_section(ContactLayout& layout, const char* heading)
{
    // A new row is started only if the current one holds something, so back-to-back sections leave
    // no empty row between them.
    if (layout.x > MARGIN || layout.row_height > 0)
        layout.y += layout.row_height + GAP;
    textout_ex(layout.canvas, font, heading, MARGIN, layout.y + 4, HEADING_COLOUR, -1);
    layout.y += HEADING_HEIGHT;
    layout.x = MARGIN;
    layout.row_height = 0;
}

void add_sprite(ContactLayout& layout, RLE_SPRITE* sprite, int index)
{
    int x, y;
    if (!sprite) {
        next_cell(layout, 8, 8, index, x, y);
        hline(layout.canvas, x + 1, y + 4, x + 6, TEXT_COLOUR);
        return;
    }
    next_cell(layout, sprite->w, sprite->h, index, x, y);
    draw_rle_sprite(layout.canvas, sprite, x, y);
}

void add_bitmap(ContactLayout& layout, BITMAP* bitmap, int index)
{
    int x, y;
    next_cell(layout, bitmap->w, bitmap->h, index, x, y);
    draw_sprite(layout.canvas, bitmap, x, y);
}

int layout_height(const ContactLayout& layout)
{
    // This includes the open row and a bottom margin, giving the height of a sheet that holds
    // every cell placed so far.
    return layout.y + layout.row_height + MARGIN;
}
