#include "sprite_sheets.h"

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
    {nose, canopy_front, cheek, &STEEL},
    {canopy_front, canopy_top, canopy_side, &GLASS},
    {canopy_top, canopy_back, canopy_side, &GLASS},
    {canopy_front, canopy_side, cheek, &STEEL},
    {canopy_side, shoulder, cheek, &STEEL},
    {canopy_side, canopy_back, shoulder, &STEEL},
    {canopy_back, spine_end, shoulder, &STEEL},
    {spine_end, hip, shoulder, &STEEL},
    {spine_end, nozzle, hip, &GUNMETAL},
    {spine_end, tail_centre, nozzle, &GUNMETAL},
    {wing_root_front, stripe_start, wing_root_back, &GUNMETAL},
    {stripe_start, stripe_end, wing_root_back, &GUNMETAL},
    {stripe_start, wing_tip_front, stripe_end, &ARMOUR},
    {wing_tip_front, wing_tip_back, stripe_end, &ARMOUR},
};

constexpr int MAX_FACETS = 2 * sizeof left_half / sizeof left_half[0];

// Frame n banks by n steps; frames 1-5 also serve, mirrored, for the other
// side.
constexpr double BANK_STEP = 0.2;  // radians

} // namespace

void write_player_sheet(const std::string& gfx_directory)
{
    Facet facets[MAX_FACETS];
    const int count = mirror_facets(left_half, sizeof left_half / sizeof left_half[0], facets);
    BITMAP* sheet = new_canvas(190, 60);
    for (const ShipRow& row : ship_rows) {
        for (int n = 0; n <= SHIP_BANK_FRAMES; n++) {
            const SheetCell cell = ship_frame_cell(row, n);
            BITMAP* art = cell_canvas(cell);
            // One pixel all round stays free for the outline.
            const MeshView view{BANK_STEP * n, cell.w / 2.0 - 1.5, cell.h / 2.0 - 1.5, cell.w / 2.0, cell.h / 2.0};
            render_mesh(art, facets, count, view);
            place_outlined(sheet, art, {cell, CUT_AS_STORED});
        }
    }
    save_sheet(gfx_directory, PLAYER_SHEET, sheet);
}
