#include "core/data_files.h"
#include "sprites/sheet_cuts.h"
#include "sprites/sprite_ops.h"
#include "sprites/sprite_preparation.h"
#include "sprites/sprite_sets.h"

#include <iterator>

RLE_SPRITE* platform_rles[2][PLATFORM_TILE_COUNT];

static_assert(std::size(platform_tile_cuts) == PLATFORM_TILE_COUNT);

// The 21 auto-tiling pieces of each playfield's row from its 12 drawn
// pieces: corners, tees, straights and ends are mirrored into their other
// orientations.
void prepare_platform_tiles()
{
    SheetExtent extent;
    for (int side = 0; side < 2; side++)
        for (const PlatformTileCut& tile : platform_tile_cuts)
            extent.take(platform_piece_cell(tile.piece, side));
    BITMAP* sheet = load_sheet(PLATFORM_SHEET, extent.w, extent.h);
    recolour_17_to_1(sheet);
    for (int side = 0; side < 2; side++) {
        for (int t = 0; t < PLATFORM_TILE_COUNT; t++) {
            const PlatformTileCut& tile = platform_tile_cuts[t];
            platform_rles[side][t] = cut_sprite(sheet, {platform_piece_cell(tile.piece, side), tile.mirror});
        }
    }
    destroy_bitmap(sheet);
}
