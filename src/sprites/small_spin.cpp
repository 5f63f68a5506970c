/*
 * Builds two colourings of a spinning sprite from one square cell of the small sheet. The cell is
 * copied out and the sheet freed at once. Colouring 0 is rotated from the base shades; the cell is
 * then recoloured in place and rotated again for colouring 1, so the two cut_spin_frames calls
 * cannot swap.
 */
#include "core/data_files.h"
#include "sprites/sheet_cells.h"
#include "sprites/sprite_ops.h"
#include "sprites/sprite_preparation.h"
#include "sprites/sprite_sets.h"

RLE_SPRITE* small_spin_rles[SMALL_SPIN_COLOURINGS][SMALL_SPIN_FRAMES];

namespace {

constexpr int CELL_SIZE = small_spin_cell.w;
static_assert(small_spin_cell.h == CELL_SIZE);
// The second colouring is the greener one.
constexpr int GREEN_SCHEME = 81;
// 256ths of a turn between frames.
constexpr int FRAME_STEP = 256 / SMALL_SPIN_FRAMES;

void cut_spin_frames(BITMAP* cell, RLE_SPRITE** frames)
{
    BITMAP* turned = new_bitmap(CELL_SIZE, CELL_SIZE, "small spin frame");
    for (int i = 0; i < SMALL_SPIN_FRAMES; i++) {
        // Cleared before each frame because rotate_sprite only writes the cell's non-zero pixels.
        clear_to_color(turned, 0);
        rotate_sprite(turned, cell, 0, 0, itofix(i * FRAME_STEP));
        frames[i] = encode_rle_sprite(turned, "small spin");
    }
    destroy_bitmap(turned);
}

} // namespace

void prepare_small_spin()
{
    BITMAP* sheet = load_sheet(SMALL_SHEET, small_spin_cell.x + CELL_SIZE, small_spin_cell.y + CELL_SIZE);
    apply_shade_markers(sheet);
    BITMAP* cell = new_bitmap(CELL_SIZE, CELL_SIZE, "small spin cell");
    blit(sheet, cell, small_spin_cell.x, small_spin_cell.y, 0, 0, CELL_SIZE, CELL_SIZE);
    destroy_bitmap(sheet);

    cut_spin_frames(cell, small_spin_rles[0]);
    recolour_shades(cell, GREEN_SCHEME);
    cut_spin_frames(cell, small_spin_rles[1]);
    destroy_bitmap(cell);
}
