/*
 * Draws the spinner sheet: four triangular blades around the centre of small_spin_cell, each with
 * a darker dot, capped by a bright hub.
 */
#include "sprite_sheets.h"

#include "art_palette.h"
#include "relief.h"
#include "sheet_layout.h"

#include "core/data_files.h"

// A four-bladed spinner; the game turns it in 128 steps.
void write_small_sheet(const std::string& gfx_directory)
{
    BITMAP* sheet = new_canvas(46, 16);
    constexpr int CX = small_spin_cell.x + small_spin_cell.w / 2;
    constexpr int CY = small_spin_cell.y + small_spin_cell.h / 2;
    for (int q = 0; q < 4; q++) {
        // q picks a blade's direction as (dx, dy): 0 right, 1 down, 2 left, 3 up.
        const int dx = q == 0 ? 1 : q == 2 ? -1 : 0;
        const int dy = q == 1 ? 1 : q == 3 ? -1 : 0;
        // For q = 0 the blade is (CX, CY), (CX+6, CY+2), (CX+3, CY-2): a tip six out and two to
        // one side, then back via a point three out.
        const int blade[] = {CX, CY, CX + 6 * dx - 2 * dy, CY + 6 * dy + 2 * dx, CX + 3 * dx + 2 * dy,
                             CY + 3 * dy - 2 * dx};
        polygon(sheet, 3, blade, SHADE_MID);
        putpixel(sheet, CX + 5 * dx - dy, CY + 5 * dy + dx, SHADE_DIM);
    }
    circlefill(sheet, CX, CY, 2, SHADE_BRIGHT);
    save_sheet(gfx_directory, SMALL_SHEET, sheet);
}
