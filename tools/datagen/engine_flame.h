#pragma once

// The engine flame of the player's ship, drawn translucently below both
// ships. Its shape decides where the small ship must leave room for it.
constexpr int FLAME_FRAMES = 4;
constexpr int FLAME_WIDTH = 5;
constexpr int FLAME_HEIGHT = 15;

// Where the game draws the flame's cell relative to the small ship's cell
// (the ship at x - 10, y - 3, its flame at x - 2, y + 5).
constexpr int FLAME_LEFT_IN_SMALL_SHIP = 8;
constexpr int FLAME_TOP_IN_SMALL_SHIP = 8;

// The shade marker of a flame pixel, 0 where the flame does not reach.
int flame_marker(int frame, int column, int row);
