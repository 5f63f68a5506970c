#pragma once

#include "sprites/sheet_cells.h"

#include <iterator>

// The engine flame of the player's ship, drawn translucently below both
// ships. Its shape decides where the small ship must leave room for it.
// Each frame fills one flame cell.
constexpr int FLAME_FRAMES = static_cast<int>(std::size(engine_flame_cells));
constexpr int FLAME_WIDTH = engine_flame_cells[0].w;
constexpr int FLAME_HEIGHT = engine_flame_cells[0].h;
static_assert([] {
    for (const SheetCell& cell : engine_flame_cells)
        if (cell.w != FLAME_WIDTH || cell.h != FLAME_HEIGHT)
            return false;
    return true;
}(), "every flame frame has a cell of the same size");

// Where the game draws the flame's cell relative to the small ship's cell
// (the ship at x - 10, y - 3, its flame at x - 2, y + 5).
constexpr int FLAME_LEFT_IN_SMALL_SHIP = 8;
constexpr int FLAME_TOP_IN_SMALL_SHIP = 8;

// The shade marker of a flame pixel, 0 where the flame does not reach.
int flame_marker(int frame, int column, int row);
