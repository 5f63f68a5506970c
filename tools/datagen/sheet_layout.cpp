#include "sheet_layout.h"

#include "display/palette.h"
#include "indexed_image.h"
#include "relief.h"

void place_cell(BITMAP* sheet, BITMAP* art, int x, int y, CellMirror mirror)
{
    switch (mirror) {
    case AS_SHOWN:
        draw_sprite(sheet, art, x, y);
        break;
    case SHOWN_LEFT_RIGHT:
        draw_sprite_h_flip(sheet, art, x, y);
        break;
    case SHOWN_TOP_BOTTOM:
        draw_sprite_v_flip(sheet, art, x, y);
        break;
    case SHOWN_HALF_TURN:
        draw_sprite_vh_flip(sheet, art, x, y);
        break;
    }
}

void place_outlined(BITMAP* sheet, BITMAP* art, int x, int y, CellMirror mirror)
{
    outline(art);
    place_cell(sheet, art, x, y, mirror);
    destroy_bitmap(art);
}

void save_sheet(const std::string& gfx_directory, const char* name, BITMAP* sheet)
{
    PALETTE palette;
    compute_stage_palette(1, palette);
    save_indexed((gfx_directory + "/" + name).c_str(), sheet, palette);
    destroy_bitmap(sheet);
}
