#include "sprite_sheets.h"

#include "art_palette.h"
#include "relief.h"
#include "sheet_layout.h"

#include <cstdlib>

// Sparks of growing size: the first frames of every explosion.
void write_explosion_sheet(const std::string& gfx_directory)
{
    BITMAP* sheet = new_canvas(106, 21);
    putpixel(sheet, 2, 2, SHADE_BRIGHT);
    for (int d : {-1, 1}) {
        putpixel(sheet, 2 + d, 2, SHADE_MID);
        putpixel(sheet, 2, 2 + d, SHADE_MID);
    }
    // Each spark sits on the middle pixel of its cell (x + w / 2, y + h / 2),
    // where the game centres the frame.
    struct Spark {
        int cell_x, cell_size, radius;
    };
    const Spark sparks[] = {{21, 5, 2}, {41, 8, 3}, {61, 10, 4}, {81, 11, 5}};
    for (const Spark& s : sparks) {
        const int cx = s.cell_x + s.cell_size / 2;
        const int cy = 1 + s.cell_size / 2;
        circlefill(sheet, cx, cy, s.radius, SHADE_DIM);
        circlefill(sheet, cx, cy, s.radius - 1, SHADE_MID);
        circlefill(sheet, cx, cy, s.radius / 2, SHADE_BRIGHT);
        // Rays break the disc's outline into a spark.
        for (int d = -s.radius; d <= s.radius; d++) {
            if (std::abs(d) > s.radius / 2 && (d + s.radius) % 2 == 0) {
                putpixel(sheet, cx + d, cy + d, SHADE_MID);
                putpixel(sheet, cx + d, cy - d, SHADE_MID);
            }
        }
    }
    save_sheet(gfx_directory, "explodes.bmp", sheet);
}
