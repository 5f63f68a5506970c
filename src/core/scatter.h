#pragma once

// A point scattered around (x, y) by up to `reach` on each axis, each offset
// the difference of two draws. The game always draws the y terms before the
// x terms; callers that also draw a random life draw it first.
struct ScatteredPoint {
    int x, y;
};

ScatteredPoint scatter_point(int x, int y, int reach);
