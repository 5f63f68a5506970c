/*
 * Helpers that every sheet writer shares: each cell's art is drawn on its own canvas from
 * cell_canvas, copied into the big sheet with the cut's flip, and the sheet is saved last.
 * place_outlined frees the art it is given, and save_sheet frees the sheet.
 */
#include "sheet_layout.h"

#include "core/data_files.h"
#include "display/palette.h"
#include "indexed_image.h"
#include "relief.h"

#include <cstdio>
#include <cstdlib>

BITMAP* cell_canvas(const SheetCell& cell)
{
    return new_canvas(cell.w, cell.h);
}

void place_cell(BITMAP* sheet, BITMAP* art, const SheetCut& cut)
{
    const SheetCell& c = cut.cell;
    // The art must match the cell exactly and the cell must end inside the sheet's right and
    // bottom edges; any mismatch stops the whole tool with status 1 rather than clipping.
    if (art->w != c.w || art->h != c.h || c.x + c.w > sheet->w || c.y + c.h > sheet->h) {
        std::fprintf(stderr, "datagen: %dx%d art does not fill the cell (%d, %d, %d, %d) of a %dx%d sheet\n", art->w,
                     art->h, c.x, c.y, c.w, c.h, sheet->w, sheet->h);
        std::exit(1);
    }
    // A flip undoes itself, so art drawn the way the game shows it is stored here the way the game
    // will turn it back; a half turn is both flips at once.
    switch (cut.mirror) {
    case CUT_AS_STORED:
        draw_sprite(sheet, art, c.x, c.y);
        break;
    case CUT_LEFT_RIGHT:
        draw_sprite_h_flip(sheet, art, c.x, c.y);
        break;
    case CUT_TOP_BOTTOM:
        draw_sprite_v_flip(sheet, art, c.x, c.y);
        break;
    case CUT_HALF_TURN:
        draw_sprite_vh_flip(sheet, art, c.x, c.y);
        break;
    }
}

void place_outlined(BITMAP* sheet, BITMAP* art, const SheetCut& cut)
{
    // The outline is drawn before placing, so it is flipped together with the art.
    outline(art);
    place_cell(sheet, art, cut);
    destroy_bitmap(art);
}

void save_sheet(const std::string& gfx_directory, const char* game_path, BITMAP* sheet)
{
    PALETTE palette;
    compute_stage_palette(1, palette);
    // The name is joined straight onto the directory, so `gfx_directory` must end in a separator.
    save_indexed((gfx_directory + gfx_file_name(game_path)).c_str(), sheet, palette);
    destroy_bitmap(sheet);
}
