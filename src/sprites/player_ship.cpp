#include "core/data_files.h"
#include "sprites/sheet_cuts.h"
#include "sprites/sprite_ops.h"
#include "sprites/sprite_preparation.h"
#include "sprites/sprite_sets.h"

#include <algorithm>

RLE_SPRITE* player_rles[PLAYER_RLE_COUNT];

namespace {

// Each ship is a level frame and five banking frames, 31 pixels apart on
// the sheet; the banking frames are mirrored for the other side.
constexpr int CELL_PITCH = 31;
constexpr int BANK_FRAMES = 5;

struct ShipRow {
    int first_entry;
    int y, w, h;
};

const ShipRow ships[] = {
    {0, 1, 21, 13},    // small ship
    {21, 32, 29, 25},  // large ship
};

} // namespace

void prepare_player_ship()
{
    // The last banking frame, plain or mirrored, is the rightmost cell.
    int need_width = 0;
    int need_height = 0;
    for (const ShipRow& ship : ships) {
        need_width = std::max(need_width, CELL_PITCH * BANK_FRAMES + 1 + ship.w);
        need_height = std::max(need_height, ship.y + ship.h);
    }
    BITMAP* sheet = load_sheet(PLAYER_SHEET, need_width, need_height);
    recolour_17_to_1(sheet);
    for (const ShipRow& ship : ships) {
        for (int i = 0; i <= BANK_FRAMES; i++)
            player_rles[ship.first_entry + i] = extract_rle_sprite(sheet, CELL_PITCH * i + 1, ship.y, ship.w, ship.h);
        for (int i = 0; i < BANK_FRAMES; i++)
            player_rles[ship.first_entry + BANK_FRAMES + 1 + i] = extract_hflip_rle_sprite(
                sheet, CELL_PITCH * i + CELL_PITCH + 1, ship.y, ship.w, ship.h, MIRROR_LEFT_RIGHT);
    }
    destroy_bitmap(sheet);
}
