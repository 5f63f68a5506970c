#include "sprites/sheet_cuts.h"

#include "sprites/sprite_ops.h"

RLE_SPRITE* cut_sprite(BITMAP* sheet, const SheetCut& cut)
{
    if (cut.mirror == NOT_MIRRORED)
        return extract_rle_sprite(sheet, cut.x, cut.y, cut.w, cut.h);
    return extract_hflip_rle_sprite(sheet, cut.x, cut.y, cut.w, cut.h, cut.mirror);
}

void cut_outlined_sheet(const char* file_name, const SheetCut* cuts, int count, RLE_SPRITE** destination)
{
    BITMAP* sheet = load_sheet(file_name);
    recolour_17_to_1(sheet);
    for (int k = 0; k < count; k++)
        destination[k] = cut_sprite(sheet, cuts[k]);
    destroy_bitmap(sheet);
}
