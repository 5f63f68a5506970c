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
    struct Spark {
        int cx, cy, radius;
    };
    const Spark sparks[] = {{23, 3, 2}, {44, 4, 3}, {65, 5, 4}, {86, 6, 5}};
    for (const Spark& s : sparks) {
        circlefill(sheet, s.cx, s.cy, s.radius, SHADE_DIM);
        circlefill(sheet, s.cx, s.cy, s.radius - 1, SHADE_MID);
        circlefill(sheet, s.cx, s.cy, s.radius / 2, SHADE_BRIGHT);
        // Rays break the disc's outline into a spark.
        for (int d = -s.radius; d <= s.radius; d++) {
            if (std::abs(d) > s.radius / 2 && (d + s.radius) % 2 == 0) {
                putpixel(sheet, s.cx + d, s.cy + d, SHADE_MID);
                putpixel(sheet, s.cx + d, s.cy - d, SHADE_MID);
            }
        }
    }
    save_sheet(gfx_directory, "explodes.bmp", sheet);
}
