#include "sprite_sheets.h"

#include "engine_flame.h"
#include "relief.h"
#include "sheet_layout.h"

#include "core/data_files.h"

#include <algorithm>

namespace {

// The player's shots and engine flames in shade markers, hot to dim; the
// game turns them into each weapon's tints. Flames never use the hot
// marker: they are drawn before the hit test.
const int hot_to_dim[] = {SHADE_HOT, SHADE_BRIGHT, SHADE_MID, SHADE_DIM};
// The twin cannon's and the angled shots' own colours, hot to dim: a violet
// that no enemy bullet shows, so the player's fire never passes for the
// enemy's. Tints of the ink colour, so that drawn translucently they tint
// whatever they cross.
const int violet_hot_to_dim[] = {SHOT_VIOLET, SHOT_VIOLET, SHOT_VIOLET_DIM, SHOT_VIOLET_DIM};

// A glowing streak down column `cx` from `top` to `bottom`, `width` pixels
// either side of its core at the head and narrowing to its tail; the
// shade of `shades` steps outward from `core`.
void streak(BITMAP* sheet, int cx, int top, int bottom, int width, int core, const int (&shades)[4] = hot_to_dim)
{
    for (int y = top; y <= bottom; y++) {
        const double t = static_cast<double>(y - top) / std::max(1, bottom - top);
        const int reach = static_cast<int>(width * (1 - 0.8 * t) + 0.5);
        for (int dx = -reach; dx <= reach; dx++) {
            const int step = std::min(3, core + std::abs(dx) + static_cast<int>(2.5 * t));
            putpixel(sheet, cx + dx, y, shades[step]);
        }
    }
}

// The middle column of a cell.
int centre_x(const SheetCell& cell)
{
    return cell.x + cell.w / 2;
}

void draw_thin_shots(BITMAP* sheet)
{
    const SheetCell& first = thin_shot_cells[0];
    streak(sheet, centre_x(first), first.y, first.y + 36, 2, 0, violet_hot_to_dim);
    // The second frame flickers: a shorter, hotter-edged streak.
    const SheetCell& second = thin_shot_cells[1];
    streak(sheet, centre_x(second), second.y + 1, second.y + 32, 3, 0, violet_hot_to_dim);
    putpixel(sheet, centre_x(second), second.y, SHOT_VIOLET);
}

// A plasma bolt: a round hot head and a tail whose ripples move down one
// step a frame.
void draw_heavy_shot(BITMAP* sheet, const SheetCell& cell, int frame)
{
    const int cx = centre_x(cell);
    const int top = cell.y;
    const int bottom = cell.y + cell.h - 1;
    streak(sheet, cx, top + 9, top + 45, 3, 1);
    // Ripples stay inside the frame's cell.
    for (int y = top + 13 + 3 * frame; y + 6 <= bottom; y += 12) {
        putpixel(sheet, cx - 2, y, SHADE_MID);
        putpixel(sheet, cx + 2, y + 6, SHADE_MID);
    }
    // A violet rim round the head; the weapon's power tints the rest.
    circlefill(sheet, cx, top + 7, 5, SHOT_VIOLET_DIM);
    circlefill(sheet, cx, top + 7, 4, SHADE_MID);
    circlefill(sheet, cx, top + 6, 3, SHADE_BRIGHT);
    circlefill(sheet, cx, top + 6, 1 + frame % 2, SHADE_HOT);
}

void draw_flames(BITMAP* sheet)
{
    for (int frame = 0; frame < FLAME_FRAMES; frame++) {
        const SheetCell& cell = engine_flame_cells[frame];
        for (int row = 0; row < FLAME_HEIGHT; row++)
            for (int column = 0; column < FLAME_WIDTH; column++) {
                const int marker = flame_marker(frame, column, row);
                if (marker != TRANSPARENT)
                    putpixel(sheet, cell.x + column, cell.y + row, marker);
            }
    }
}

void draw_angled_shot(BITMAP* sheet)
{
    const SheetCell& cell = angled_shot_cell;
    const int cx = centre_x(cell);
    streak(sheet, cx, cell.y + 2, cell.y + 26, 2, 1, violet_hot_to_dim);
    circlefill(sheet, cx, cell.y + 3, 2, SHOT_VIOLET);
}

} // namespace

void write_little_sheet(const std::string& gfx_directory)
{
    BITMAP* sheet = new_canvas(shot_area.w, shot_area.h);
    draw_thin_shots(sheet);
    for (int f = 0; f < 4; f++)
        draw_heavy_shot(sheet, heavy_shot_cells[f], f);
    draw_flames(sheet);
    draw_angled_shot(sheet);
    save_sheet(gfx_directory, LITTLE_SHEET, sheet);
}
