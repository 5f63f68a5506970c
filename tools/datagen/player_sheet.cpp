#include "sprite_sheets.h"

#include "engine_flame.h"
#include "hero_ship.h"
#include "mesh.h"
#include "relief.h"
#include "sheet_layout.h"

#include "core/data_files.h"

#include <vector>

namespace {

// The small ship's row, whose engine flame starts inside its tail.
const ShipRow& small_ship = ship_rows[0];

// Frame n banks by n steps; frames 1-5 also serve, mirrored, for the other
// side.
constexpr double BANK_STEP = 0.2;  // radians

BITMAP* ship_art(const SheetCell& cell, const Facet* facets, int count, int frame)
{
    BITMAP* art = cell_canvas(cell);
    // One pixel all round stays free for the outline.
    const MeshView view{BANK_STEP * frame, cell.w / 2.0 - 1.5, cell.h / 2.0 - 1.5, cell.w / 2.0, cell.h / 2.0};
    render_mesh(art, facets, count, view);
    outline(art);
    for (int y = 0; y < art->h; y++)
        for (int x = 0; x < art->w; x++)
            if (getpixel(art, x, y) == OUTLINE_MARKER)
                putpixel(art, x, y, HERO_OUTLINE);
    return art;
}

bool under_flame(int x, int y)
{
    const int column = x - FLAME_LEFT_IN_SMALL_SHIP;
    const int row = y - FLAME_TOP_IN_SMALL_SHIP;
    if (column < 0 || row < 0 || column >= FLAME_WIDTH || row >= FLAME_HEIGHT)
        return false;
    for (int frame = 0; frame < FLAME_FRAMES; frame++)
        if (flame_marker(frame, column, row) != TRANSPARENT)
            return true;
    return false;
}

// The small ship's flame starts inside its tail: the hull gives way to an
// open nozzle there, rimmed like the rest of the ship, so the flame never
// lies over the hull.
void open_nozzle(BITMAP* art)
{
    for (int y = 0; y < art->h; y++)
        for (int x = 0; x < art->w; x++)
            if (under_flame(x, y))
                putpixel(art, x, y, TRANSPARENT);
    for (int y = 0; y < art->h; y++)
        for (int x = 0; x < art->w; x++) {
            const bool rim = !under_flame(x, y) && getpixel(art, x, y) != TRANSPARENT
                          && (under_flame(x + 1, y) || under_flame(x - 1, y) || under_flame(x, y + 1));
            if (rim)
                putpixel(art, x, y, HERO_OUTLINE);
        }
}

} // namespace

void write_player_sheet(const std::string& gfx_directory)
{
    const std::vector<Facet> ship = hero_ship_facets();
    BITMAP* sheet = new_canvas(190, 60);
    for (const ShipRow& row : ship_rows) {
        for (int n = 0; n <= SHIP_BANK_FRAMES; n++) {
            const SheetCell cell = ship_frame_cell(row, n);
            BITMAP* art = ship_art(cell, ship.data(), static_cast<int>(ship.size()), n);
            if (&row == &small_ship)
                open_nozzle(art);
            place_cell(sheet, art, {cell, CUT_AS_STORED});
            destroy_bitmap(art);
        }
    }
    save_sheet(gfx_directory, PLAYER_SHEET, sheet);
}
