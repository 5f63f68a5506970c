#pragma once

#include "art_palette.h"

#include <allegro.h>

#include <functional>
#include <initializer_list>
#include <vector>

// Shapes drawn as lit, bevelled metal. A shape is drawn as a mask with the
// library's primitives (any non-zero colour is inside); its pixels are then
// painted from a ramp by how the light falls on a surface rounded off over
// `bevel` pixels from the shape's edge. The light comes from the top of the
// screen, never from a side, so that left-right mirrored partners match;
// art that is also mirrored top to bottom is lit from the front. Backdrops,
// never mirrored, take the light from the top left and sink recesses in by
// lighting them from the opposite corner.
using MaskDrawing = std::function<void(BITMAP* mask)>;

constexpr int MASK = 255;

enum Light { LIGHT_FROM_TOP, LIGHT_FROM_FRONT, LIGHT_FROM_TOP_LEFT, SUNK_UNDER_TOP_LEFT };

void emboss(BITMAP* canvas, const Ramp& ramp, int bevel, const MaskDrawing& draw, Light light = LIGHT_FROM_TOP);
// The same, with the shape also mirrored about the canvas's middle column.
void emboss_symmetric(BITMAP* canvas, const Ramp& ramp, int bevel, const MaskDrawing& draw);

// The ramp shade nearest a brightness from 0 to 1.
int ramp_shade(const Ramp& ramp, double brightness);

// A filled polygon through the corners x0, y0, x1, y1, ...
void poly(BITMAP* target, std::initializer_list<int> corners, int colour = MASK);

// A flat disc with a one-pixel highlight: lamps, rivets, lenses.
void lamp(BITMAP* canvas, int x, int y, int radius, int colour, int highlight);

// Marks every transparent pixel beside a drawn one with OUTLINE_MARKER.
void outline(BITMAP* canvas);

// An 8-bit bitmap cleared to transparent.
BITMAP* new_canvas(int width, int height);
