#include "core/data_files.h"
#include "sprites/sheet_cuts.h"
#include "sprites/sprite_ops.h"
#include "sprites/sprite_preparation.h"
#include "sprites/sprite_sets.h"

#include <algorithm>

RLE_SPRITE* platform_rles[2][PLATFORM_TILE_COUNT];

namespace {

constexpr int TILE_SIZE = 55;
// Sheet row of side r starts at y = ROW_PITCH * r + 1.
constexpr int ROW_PITCH = 56;

struct TileCell {
    int x;
    int mirror;
};

// The 21 auto-tiling pieces from 12 drawn cells: corners, tees, straights
// and ends are mirrored into their other orientations.
const TileCell tile_cells[PLATFORM_TILE_COUNT] = {
    {1, NOT_MIRRORED},   {57, NOT_MIRRORED},       {337, NOT_MIRRORED},      {337, MIRROR_TOP_BOTTOM},
    {337, MIRROR_LEFT_RIGHT}, {337, MIRROR_HALF_TURN}, {113, NOT_MIRRORED},  {225, NOT_MIRRORED},
    {225, MIRROR_LEFT_RIGHT}, {169, NOT_MIRRORED},  {281, NOT_MIRRORED},      {281, MIRROR_TOP_BOTTOM},
    {393, NOT_MIRRORED}, {393, MIRROR_LEFT_RIGHT},  {449, NOT_MIRRORED},      {449, MIRROR_TOP_BOTTOM},
    {561, NOT_MIRRORED}, {561, MIRROR_LEFT_RIGHT},  {617, NOT_MIRRORED},      {617, MIRROR_TOP_BOTTOM},
    {505, NOT_MIRRORED},
};

} // namespace

void prepare_platform_tiles()
{
    int need_width = 0;
    for (const TileCell& cell : tile_cells)
        need_width = std::max(need_width, cell.x + TILE_SIZE);
    // Side 1's row is the lower one.
    BITMAP* sheet = load_sheet(PLATFORM_SHEET, need_width, ROW_PITCH + 1 + TILE_SIZE);
    recolour_17_to_1(sheet);
    for (int side = 0; side < 2; side++) {
        for (int t = 0; t < PLATFORM_TILE_COUNT; t++) {
            const SheetCut cut{tile_cells[t].x, ROW_PITCH * side + 1, TILE_SIZE, TILE_SIZE, tile_cells[t].mirror};
            platform_rles[side][t] = cut_sprite(sheet, cut);
        }
    }
    destroy_bitmap(sheet);
}
