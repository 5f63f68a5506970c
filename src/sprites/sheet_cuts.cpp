/*
 * Cuts sprites from a loaded sheet, each cell either as stored or mirrored. cut_outlined_sheet
 * sizes the sheet load from the extent of all the cells. It then cuts them in order, so
 * `destination` must hold at least cuts.size() pointers.
 */
#include "sprites/sheet_cuts.h"

#include "sprites/sprite_ops.h"


RLE_SPRITE* cut_sprite(BITMAP* sheet, const SheetCut& cut)
{
    const SheetCell& c = cut.cell;
    switch (cut.mirror) {
    case CUT_AS_STORED:
        return extract_rle_sprite(sheet, c.x, c.y, c.w, c.h);
    case CUT_LEFT_RIGHT:
        return extract_hflip_rle_sprite(sheet, c.x, c.y, c.w, c.h, MIRROR_LEFT_RIGHT);
    case CUT_TOP_BOTTOM:
        return extract_hflip_rle_sprite(sheet, c.x, c.y, c.w, c.h, MIRROR_TOP_BOTTOM);
    case CUT_HALF_TURN:
        return extract_hflip_rle_sprite(sheet, c.x, c.y, c.w, c.h, MIRROR_HALF_TURN);
    }
    // Reached only for a mirror value outside the four cases, and the caller then gets a null
    // sprite.
    return nullptr;
}

void cut_outlined_sheet(const char* file_name, std::span<const SheetCut> cuts, RLE_SPRITE** destination)
{
    SheetExtent extent;
    for (const SheetCut& cut : cuts)
        extent.take(cut.cell);
    BITMAP* sheet = load_sheet(file_name, extent.w, extent.h);
    recolour_17_to_1(sheet);
    for (size_t k = 0; k < cuts.size(); k++)
        destination[k] = cut_sprite(sheet, cuts[k]);
    destroy_bitmap(sheet);
}
