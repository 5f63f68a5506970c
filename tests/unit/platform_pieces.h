#pragma once

#include "sprites/sprite_sets.h"

// Which neighbours each of the 21 platform pieces joins: west, east, below
// (the previous map row) and above (the next). The tile map chooses pieces
// by these joins and the tile artwork draws a girder across exactly these
// edges.
enum PieceEdge { WEST, EAST, DOWN, UP };
inline constexpr int PIECE_EDGE_COUNT = 4;

inline constexpr bool piece_joins[PLATFORM_TILE_COUNT][PIECE_EDGE_COUNT] = {
    {1, 1, 0, 0}, {0, 0, 1, 1}, {1, 0, 0, 1}, {1, 0, 1, 0}, {0, 1, 0, 1}, {0, 1, 1, 0}, {1, 1, 0, 0},
    {1, 1, 0, 0}, {1, 1, 0, 0}, {0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}, {0, 1, 1, 1}, {1, 0, 1, 1},
    {1, 1, 0, 1}, {1, 1, 1, 0}, {1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 1}, {0, 0, 1, 0}, {1, 1, 1, 1},
};
