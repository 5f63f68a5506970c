#include "sprites/sheet_cuts.h"

#include "sprites/sprite_ops.h"

#include <algorithm>

RLE_SPRITE* cut_sprite(BITMAP* sheet, const SheetCut& cut)
{
    if (cut.mirror == NOT_MIRRORED)
        return extract_rle_sprite(sheet, cut.x, cut.y, cut.w, cut.h);
    return extract_hflip_rle_sprite(sheet, cut.x, cut.y, cut.w, cut.h, cut.mirror);
}

void cut_outlined_sheet(const char* file_name, const SheetCut* cuts, int count, RLE_SPRITE** destination)
{
    int need_width = 0;
    int need_height = 0;
    for (int k = 0; k < count; k++) {
        need_width = std::max(need_width, cuts[k].x + cuts[k].w);
        need_height = std::max(need_height, cuts[k].y + cuts[k].h);
    }
    BITMAP* sheet = load_sheet(file_name, need_width, need_height);
    recolour_17_to_1(sheet);
    for (int k = 0; k < count; k++)
        destination[k] = cut_sprite(sheet, cuts[k]);
    destroy_bitmap(sheet);
}
