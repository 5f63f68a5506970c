#pragma once

#include "projectiles/clouds.h"

struct BITMAP;

// How each cloud type is drawn at (px, py) of its playfield's picture: one
// row per type number, beside its row of `cloud_rows`; rows of types the
// game never makes stay empty.
struct CloudDrawing {
    void (*draw)(BITMAP* target, int px, int py, const Cloud& c);
};

extern const CloudDrawing (&cloud_drawings)[CLOUD_TYPE_COUNT];

// Draws every cloud translucently into its playfield, after the ship's hit
// test, so no cloud ever hurts the ship.
void draw_clouds();
