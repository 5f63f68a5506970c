#pragma once

// The world every subsystem shares: two playfields side by side, positions
// in thousandths of a pixel.
constexpr int SIDE_COUNT = 2;
constexpr int PLAYFIELD_WIDTH = 320;
constexpr int PLAYFIELD_HEIGHT = 480;
constexpr int SCREEN_WIDTH = SIDE_COUNT * PLAYFIELD_WIDTH;
constexpr int SCREEN_HEIGHT = PLAYFIELD_HEIGHT;
constexpr int UNITS_PER_PIXEL = 1000;
// Where the ship starts and the bosses come and go: the playfields' middle
// column, in the same units as every position.
constexpr int PLAYFIELD_CENTRE_X = PLAYFIELD_WIDTH * UNITS_PER_PIXEL / 2;
