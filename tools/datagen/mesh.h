#pragma once

#include "art_palette.h"

#include <allegro.h>

// Small ships as flat-shaded 3D models, so their banking frames are the
// same model rolled about its long axis. Model space: x right, y towards
// the tail, z up out of the screen; the model fills -1..1 in x and y.
struct Vec3 {
    double x, y, z;
};

struct Facet {
    Vec3 a, b, c;
    const Ramp* ramp;
};

struct MeshView {
    double roll;            // radians; positive dips the left side
    double half_w, half_h;  // pixels per model unit
    double cx, cy;          // pixel position of the model origin
};

void render_mesh(BITMAP* canvas, const Facet* facets, int count, const MeshView& view);

// Adds the left-right mirror image of every facet with x != 0 somewhere.
int mirror_facets(const Facet* half, int count, Facet* whole);
