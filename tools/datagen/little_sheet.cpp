#include "sprite_sheets.h"

#include "engine_flame.h"
#include "relief.h"
#include "sheet_layout.h"

#include <algorithm>

namespace {

// The player's shots and engine flames in shade markers, hot to dim; the
// game turns them into each weapon's tints. Flames never use the hot
// marker: they are drawn before the hit test.
const int hot_to_dim[] = {SHADE_HOT, SHADE_BRIGHT, SHADE_MID, SHADE_DIM};
constexpr int FLAME_X = 94;
constexpr int FLAME_PITCH = 6;

// A glowing streak down column `cx` from `top` to `bottom`, `width` pixels
// either side of its core at the head and narrowing to its tail; the
// shade steps outward from `core`.
void streak(BITMAP* sheet, int cx, int top, int bottom, int width, int core)
{
    for (int y = top; y <= bottom; y++) {
        const double t = static_cast<double>(y - top) / std::max(1, bottom - top);
        const int reach = static_cast<int>(width * (1 - 0.8 * t) + 0.5);
        for (int dx = -reach; dx <= reach; dx++) {
            const int step = std::min(3, core + std::abs(dx) + static_cast<int>(2.5 * t));
            putpixel(sheet, cx + dx, y, hot_to_dim[step]);
        }
    }
}

void draw_thin_shots(BITMAP* sheet)
{
    streak(sheet, 4, 1, 37, 2, 0);
    // The second frame flickers: a shorter, hotter-edged streak.
    streak(sheet, 35, 2, 33, 3, 0);
    putpixel(sheet, 35, 1, SHADE_BRIGHT);
}

// A plasma bolt: a round hot head and a tail whose ripples move down one
// step a frame.
void draw_heavy_shot(BITMAP* sheet, int x, int frame)
{
    const int cx = x + 5;
    streak(sheet, cx, 10, 46, 3, 1);
    // Ripples stay inside the frame's cell (rows 1 to 47).
    for (int y = 14 + 3 * frame; y + 6 <= 47; y += 12) {
        putpixel(sheet, cx - 2, y, SHADE_MID);
        putpixel(sheet, cx + 2, y + 6, SHADE_MID);
    }
    circlefill(sheet, cx, 8, 5, SHADE_DIM);
    circlefill(sheet, cx, 8, 4, SHADE_MID);
    circlefill(sheet, cx, 7, 3, SHADE_BRIGHT);
    circlefill(sheet, cx, 7, 1 + frame % 2, SHADE_HOT);
}

void draw_flames(BITMAP* sheet)
{
    for (int frame = 0; frame < FLAME_FRAMES; frame++)
        for (int row = 0; row < FLAME_HEIGHT; row++)
            for (int column = 0; column < FLAME_WIDTH; column++) {
                const int marker = flame_marker(frame, column, row);
                if (marker != TRANSPARENT)
                    putpixel(sheet, FLAME_X + FLAME_PITCH * frame + column, 1 + row, marker);
            }
}

void draw_angled_shot(BITMAP* sheet)
{
    streak(sheet, 121, 3, 27, 2, 1);
    circlefill(sheet, 121, 4, 2, SHADE_BRIGHT);
    putpixel(sheet, 121, 4, SHADE_HOT);
}

} // namespace

void write_little_sheet(const std::string& gfx_directory)
{
    BITMAP* sheet = new_canvas(161, 63);
    draw_thin_shots(sheet);
    const int heavy_x[] = {63, 126, 138, 150};
    for (int f = 0; f < 4; f++)
        draw_heavy_shot(sheet, heavy_x[f], f);
    draw_flames(sheet);
    draw_angled_shot(sheet);
    save_sheet(gfx_directory, "little.bmp", sheet);
}
