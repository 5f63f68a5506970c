#pragma once

#include <allegro.h>

struct Point {
    int x, y;
};

// A polygon outlined in `border` through the corners in order and filled
// with `fill` from the seed point, laid over `target` as a masked sprite.
void bordered_triangle(BITMAP* target, const Point (&corners)[3], int fill, int border, Point seed);
void bordered_poly4(BITMAP* target, const Point (&corners)[4], int fill, int border, Point seed);
