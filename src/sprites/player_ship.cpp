/*
 * Cuts both ships' frames from the player sheet. The sheet is loaded at least the size of every
 * cell in both rows and passed through recolour_17_to_1. Each row's six frames then go to
 * first_entry + 0..5 and its five banking frames, mirrored, to first_entry + 6..10, so the small
 * ship fills entries 0-10 and the large one 21-31.
 */
#include "core/data_files.h"
#include "sprites/sheet_cuts.h"
#include "sprites/sprite_ops.h"
#include "sprites/sprite_preparation.h"
#include "sprites/sprite_sets.h"

RLE_SPRITE* player_rles[PLAYER_RLE_COUNT];

// Each ship's level and banking frames, then the banking frames mirrored
// for banks the other way.
void prepare_player_ship()
{
    SheetExtent extent;
    for (const ShipRow& ship : ship_rows)
        for (int i = 0; i <= SHIP_BANK_FRAMES; i++)
            extent.take(ship_frame_cell(ship, i));
    BITMAP* sheet = load_sheet(PLAYER_SHEET, extent.w, extent.h);
    recolour_17_to_1(sheet);
    for (const ShipRow& ship : ship_rows) {
        for (int i = 0; i <= SHIP_BANK_FRAMES; i++)
            player_rles[ship.first_entry + i] = cut_sprite(sheet, {ship_frame_cell(ship, i), CUT_AS_STORED});
        for (int i = 1; i <= SHIP_BANK_FRAMES; i++)
            player_rles[ship.first_entry + SHIP_BANK_FRAMES + i] =
                cut_sprite(sheet, {ship_frame_cell(ship, i), CUT_LEFT_RIGHT});
    }
    destroy_bitmap(sheet);
}
