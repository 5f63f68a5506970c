#pragma once

#include "core/entity_table.h"

// The girders and platforms both playfields scroll over on stage 1: a grid
// of 55-pixel tile pieces, made afresh for every game and wrapping in both
// directions so the structure never ends. Both playfields read the same
// grid, each with its own colouring of the pieces.
constexpr int TILE_COLUMNS = 9;
constexpr int TILE_ROWS = 300;
// Each cell shows as a square tile of this many pixels.
constexpr int TILE_PIXELS = 55;
constexpr int EMPTY_TILE = -1;
// What a cell holds while the grid is being built, before it becomes the
// piece that joins it to its occupied neighbours.
constexpr int OCCUPIED_TILE = 1;

// -1 or a piece 0..20, by [column][row]. Column 0 is the leftmost; row r + 1
// lies directly above row r, so rows count up in the scroll direction.
extern int tile_map[TILE_COLUMNS][TILE_ROWS];
// The map row drawn topmost (0..300; 300 reads as row 0) and how many pixels
// the grid has slid down from it (0..54).
extern int tile_row;
extern int tile_offset;

// Every cell empty.
void clear_tile_map();
// The cell at any column and row, wrapped into the map.
int tile_at(int column, int row);
// Occupies the cells of `row` from the smaller of the two columns up to,
// not including, the larger; both are first clamped into the map.
void fill_tile_run(int end_column, int row, int start_column);
// Turns the occupied cells of rows first_row..end_row-1 into the pieces
// that join them to their neighbours, across the wrap.
void shape_tiles(int first_row, int end_row);
// A fresh structure for a new game, drawn from the random sequence, with
// the scroll back at its start.
void generate_tile_map();
// The tiles slide down 4 pixels a tick, one map row every 55 pixels.
void advance_tiles();

// The map as set-up, checksum and reports see it; its live count is the
// cells that hold a piece.
extern const EntityTable tile_map_table;
