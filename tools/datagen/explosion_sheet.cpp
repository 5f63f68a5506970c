#include "sprite_sheets.h"

#include "art_palette.h"
#include "relief.h"
#include "sheet_layout.h"

#include "core/data_files.h"

#include <cstdlib>
#include <iterator>

namespace {

struct Spark {
    int cx, cy, radius;
};

// A spark sits on the middle pixel of its cell (x + w / 2, y + h / 2), where
// the game centres the frame, with the largest radius that stays inside it.
Spark spark_in(const SheetCell& cell)
{
    return {cell.x + cell.w / 2, cell.y + cell.h / 2, (cell.w - 1) / 2};
}

} // namespace

// Sparks of growing size: the first frames of every explosion.
void write_explosion_sheet(const std::string& gfx_directory)
{
    BITMAP* sheet = new_canvas(spark_area.w, spark_area.h);
    const Spark dot = spark_in(spark_cells[0]);
    putpixel(sheet, dot.cx, dot.cy, SHADE_BRIGHT);
    for (int d : {-1, 1}) {
        putpixel(sheet, dot.cx + d, dot.cy, SHADE_MID);
        putpixel(sheet, dot.cx, dot.cy + d, SHADE_MID);
    }
    for (size_t i = 1; i < std::size(spark_cells); i++) {
        const Spark s = spark_in(spark_cells[i]);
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
    save_sheet(gfx_directory, EXPLOSION_SHEET, sheet);
}
