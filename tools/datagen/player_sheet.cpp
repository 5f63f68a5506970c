#include "sprite_sheets.h"

#include "engine_flame.h"
#include "mesh.h"
#include "relief.h"
#include "sheet_layout.h"

#include "core/data_files.h"

namespace {

// The fighter's left half; the right half is its mirror image.
const Vec3 nose{0, -1, 0.05};
const Vec3 canopy_front{0, -0.5, 0.3};
const Vec3 canopy_top{0, -0.12, 0.45};
const Vec3 canopy_side{-0.14, -0.18, 0.27};
const Vec3 canopy_back{0, 0.22, 0.36};
const Vec3 cheek{-0.2, -0.5, 0.1};
const Vec3 shoulder{-0.27, 0.2, 0.16};
const Vec3 hip{-0.22, 0.9, 0.12};
const Vec3 spine_end{0, 0.92, 0.3};
const Vec3 nozzle{-0.12, 1, 0.08};
const Vec3 tail_centre{0, 1, 0.2};
const Vec3 wing_root_front{-0.25, -0.12, 0.06};
const Vec3 wing_root_back{-0.26, 0.78, 0.06};
const Vec3 wing_tip_front{-1, 0.52, -0.06};
const Vec3 wing_tip_back{-0.96, 0.82, -0.06};
const Vec3 stripe_start{-0.68, 0.32, -0.02};
const Vec3 stripe_end{-0.7, 0.8, -0.02};

const Facet left_half[] = {
    {nose, canopy_front, cheek, &HERO_HULL},
    {canopy_front, canopy_top, canopy_side, &GLASS},
    {canopy_top, canopy_back, canopy_side, &GLASS},
    {canopy_front, canopy_side, cheek, &HERO_HULL},
    {canopy_side, shoulder, cheek, &HERO_HULL},
    {canopy_side, canopy_back, shoulder, &HERO_HULL},
    {canopy_back, spine_end, shoulder, &HERO_HULL},
    {spine_end, hip, shoulder, &HERO_HULL},
    {spine_end, nozzle, hip, &HERO_ENGINE},
    {spine_end, tail_centre, nozzle, &HERO_ENGINE},
    {wing_root_front, stripe_start, wing_root_back, &HERO_ENGINE},
    {stripe_start, stripe_end, wing_root_back, &HERO_ENGINE},
    {stripe_start, wing_tip_front, stripe_end, &HERO_STRIPE},
    {wing_tip_front, wing_tip_back, stripe_end, &HERO_STRIPE},
};

constexpr int MAX_FACETS = 2 * sizeof left_half / sizeof left_half[0];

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
// open nozzle there, rimmed in ink, so the flame never lies over the hull.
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
                putpixel(art, x, y, OUTLINE_MARKER);
        }
}

} // namespace

void write_player_sheet(const std::string& gfx_directory)
{
    Facet facets[MAX_FACETS];
    const int count = mirror_facets(left_half, sizeof left_half / sizeof left_half[0], facets);
    BITMAP* sheet = new_canvas(190, 60);
    for (const ShipRow& row : ship_rows) {
        for (int n = 0; n <= SHIP_BANK_FRAMES; n++) {
            const SheetCell cell = ship_frame_cell(row, n);
            BITMAP* art = ship_art(cell, facets, count, n);
            if (&row == &small_ship)
                open_nozzle(art);
            place_cell(sheet, art, {cell, CUT_AS_STORED});
            destroy_bitmap(art);
        }
    }
    save_sheet(gfx_directory, PLAYER_SHEET, sheet);
}
