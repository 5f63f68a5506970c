#include "core/random.h"
#include "core/tile_map.h"

#include <algorithm>

namespace {

constexpr int LAST_COLUMN = TILE_COLUMNS - 1;
constexpr int NO_SPINE = -1;

// Spine A always runs somewhere in columns 2..7, spine B, when present, in
// 2..8. In any row either spine may step sideways, joined to its old column
// by a girder.
constexpr int SPINE_FIRST_COLUMN = 2;
constexpr int SPINE_A_COLUMNS = 6;
constexpr int SPINE_B_COLUMNS = 7;
constexpr int SPINE_A_STEP_CHANCE = 7;  // one row in 7
constexpr int SPINE_B_CHANGE_CHANCE = 5; // one row in 5 ...
constexpr int SPINE_B_END_CHANCE = 3;    // ... of which one in 3 ends it
// Girders across the structure, each in one row of 21: one right across,
// one from the right edge to column 0..5, one from the left edge to before
// column 5..8.
constexpr int CROSS_GIRDER_CHANCE = 21;
constexpr int RIGHT_GIRDER_STARTS = 6;
constexpr int LEFT_GIRDER_FIRST_END = 5;
constexpr int LEFT_GIRDER_ENDS = 4;
// Stray cells, one in 7; a stray with no occupied neighbour vanishes when
// the pieces are chosen.
constexpr int STRAY_CELL_CHANCE = 7;

bool one_in(int chance)
{
    return random_below(chance) == 0;
}

bool occupied(int column, int row)
{
    return tile_at(column, row) != EMPTY_TILE;
}

// The piece for an occupied cell by which of its neighbours are occupied:
// west 8, east 4, previous row (below) 2, next row (above) 1. A cell with
// no neighbour at all disappears.
const int piece_by_neighbours[16] = {
    EMPTY_TILE, 18, 19, 9, 17, 4, 5, 12, 16, 2, 3, 13, 6, 14, 15, 20,
};

// A straight piece learns which of its straight neighbours it continues:
// each straight has a piece of its own for the start, the middle and the
// end of a longer run.
struct StraightClass {
    int alone;
    int towards_next;     // east, or the row above
    int towards_previous; // west, or the row below
    int between;
};
constexpr StraightClass horizontal_straights{6, 7, 8, 0};
constexpr StraightClass vertical_straights{9, 10, 11, 1};

bool in_class(const StraightClass& straights, int piece)
{
    return piece == straights.alone || piece == straights.towards_next || piece == straights.towards_previous
        || piece == straights.between;
}

int straight_piece(const StraightClass& straights, int next, int previous)
{
    const bool joins_next = in_class(straights, next);
    const bool joins_previous = in_class(straights, previous);
    if (joins_next && joins_previous)
        return straights.between;
    if (joins_next)
        return straights.towards_next;
    if (joins_previous)
        return straights.towards_previous;
    return straights.alone;
}

// Girders that cross the structure from an edge, each tested on its own.
void add_cross_girders(int row)
{
    if (one_in(CROSS_GIRDER_CHANCE))
        fill_tile_run(0, row, LAST_COLUMN);
    if (one_in(CROSS_GIRDER_CHANCE)) {
        const int first_column = random_below(RIGHT_GIRDER_STARTS);
        fill_tile_run(first_column, row, LAST_COLUMN);
    }
    if (one_in(CROSS_GIRDER_CHANCE)) {
        const int end_column = random_below(LEFT_GIRDER_ENDS) + LEFT_GIRDER_FIRST_END;
        fill_tile_run(0, row, end_column);
    }
}

} // namespace

void fill_tile_run(int end_column, int row, int start_column)
{
    const int a = std::clamp(end_column, 0, LAST_COLUMN);
    const int b = std::clamp(start_column, 0, LAST_COLUMN);
    for (int column = std::min(a, b); column < std::max(a, b); column++)
        tile_map[column][row] = OCCUPIED_TILE;
}

void shape_tiles(int first_row, int end_row)
{
    // A cell already turned into a piece still counts as occupied, so the
    // order of the cells does not matter.
    for (int column = 0; column < TILE_COLUMNS; column++)
        for (int row = first_row; row < end_row; row++) {
            if (!occupied(column, row))
                continue;
            const int neighbours = occupied(column - 1, row) * 8 + occupied(column + 1, row) * 4
                + occupied(column, row - 1) * 2 + occupied(column, row + 1);
            tile_map[column][row] = piece_by_neighbours[neighbours];
        }
    // Straights stay straights of their own direction, so again the order
    // does not matter.
    for (int column = 0; column < TILE_COLUMNS; column++)
        for (int row = first_row; row < end_row; row++) {
            int& piece = tile_map[column][row];
            if (piece == horizontal_straights.alone)
                piece = straight_piece(horizontal_straights, tile_at(column + 1, row), tile_at(column - 1, row));
            else if (piece == vertical_straights.alone)
                piece = straight_piece(vertical_straights, tile_at(column, row + 1), tile_at(column, row - 1));
        }
}

void generate_tile_map()
{
    tile_row = 0;
    tile_offset = 0;
    clear_tile_map();
    int spine_a = random_below(SPINE_A_COLUMNS) + SPINE_FIRST_COLUMN;
    int spine_b = NO_SPINE;

    for (int row = 0; row < TILE_ROWS; row++) {
        if (one_in(SPINE_A_STEP_CHANCE)) {
            const int previous = spine_a;
            spine_a = random_below(SPINE_A_COLUMNS) + SPINE_FIRST_COLUMN;
            fill_tile_run(spine_a, row, previous);
        }
        if (one_in(SPINE_B_CHANGE_CHANCE)) {
            if (one_in(SPINE_B_END_CHANCE)) {
                spine_b = NO_SPINE;
            } else {
                // A spine that was absent grows in from the left edge.
                const int previous = spine_b;
                spine_b = random_below(SPINE_B_COLUMNS) + SPINE_FIRST_COLUMN;
                fill_tile_run(spine_b, row, previous);
            }
        }
        add_cross_girders(row);
        for (int column = 0; column < TILE_COLUMNS; column++) {
            if (column == spine_b || column == spine_a)
                tile_map[column][row] = OCCUPIED_TILE;
            if (one_in(STRAY_CELL_CHANCE))
                tile_map[column][row] = OCCUPIED_TILE;
        }
    }
    shape_tiles(0, TILE_ROWS);
}
