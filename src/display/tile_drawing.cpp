#include "display/tile_drawing.h"

#include "core/game_state.h"
#include "core/tile_map.h"
#include "display/playfield.h"
#include "display/stage_looks.h"
#include "sprites/sprite_sets.h"

#include <allegro.h>

namespace {

// Ten rows of tiles cover the playfield however far the grid has slid.
constexpr int ROWS_SHOWN = 10;
// The grid overhangs the playfield: columns 0 and 8 lie wholly outside it
// (x -82 and 358), the top row partly above it.
constexpr int GRID_LEFT = -82;
constexpr int GRID_TOP = -75;

} // namespace

void draw_tiles()
{
    if (!is_stage(game.stage) || !looks_of_stage(game.stage).shows_tiles)
        return;
    for (int side = 0; side < SIDE_COUNT; side++)
        for (int j = 0; j < ROWS_SHOWN; j++)
            for (int column = 0; column < TILE_COLUMNS; column++) {
                // The newest row is at the top; older ones lie further down.
                const int piece = tile_at(column, tile_row - j);
                if (piece == EMPTY_TILE)
                    continue;
                draw_rle_sprite(display[side], platform_rles[side][piece], TILE_PIXELS * column + GRID_LEFT,
                                TILE_PIXELS * j + tile_offset + GRID_TOP);
            }
}
