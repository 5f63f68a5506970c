/*
 * Draws every frame of each flower set on one work bitmap: the petal rings turned by angle_step
 * times the frame, then the rimmed centre disc. The 100x100 top-left corner is cut into
 * flowers[set][frame] and the bitmap cleared for the next frame.
 */
#include "core/angles.h"
#include "sprites/bordered_polygon.h"
#include "sprites/sprite_ops.h"
#include "sprites/sprite_preparation.h"
#include "sprites/sprite_sets.h"

TrimmedSprite flowers[FLOWER_SETS][MAX_FLOWER_FRAMES];

namespace {

constexpr int CENTRE = 50;
constexpr int FRAME_SIZE = 100;
// Every outline and rim is drawn in this colour.
constexpr int INK = 1;
// Petals are filled from a point this far out along their middle.
constexpr int SEED_RADIUS = 10;

enum PetalShape { TRIANGLE_PETAL, KITE_PETAL, DISC_PETAL };

// A ring of `count` petals `step` apart, turning with the frame angle or,
// when `against`, the other way. Polygon petals span t +- spread at
// side_radius and kites reach tip_radius at t; disc petals sit at
// tip_radius with radius disc_radius.
struct PetalRing {
    PetalShape shape;
    int count;
    int step;
    bool against;
    int spread;
    int side_radius;
    int tip_radius;
    int disc_radius;
    int fill;
};

struct Flower {
    int angle_step;  // frame angle per frame
    PetalRing rings[2];
    int ring_count;
    int centre_radius;
    int centre_colour;
};

// Count times step covers each ring: 8 x 128, 16 x 64 and 4 x 256 are 1024, and 5 x 205 is 1025.
// The trident's 16 frames of 8 turn it by 128, one petal step.
const Flower flower_designs[FLOWER_SETS] = {
    {8, {{TRIANGLE_PETAL, 8, 128, false, 42, 32, 0, 0, 8}}, 1, 9, 12},
    {10,
     {{KITE_PETAL, 5, 205, false, 46, 16, 35, 0, 16}, {KITE_PETAL, 5, 205, true, 56, 16, 45, 0, 10}},
     2, 8, 8},
    {10,
     {{KITE_PETAL, 5, 205, false, 46, 23, 30, 0, 13}, {TRIANGLE_PETAL, 5, 205, true, 56, 36, 0, 0, 8}},
     2, 8, 10},
    {6,
     {{DISC_PETAL, 8, 128, false, 0, 0, 27, 7, 12}, {DISC_PETAL, 16, 64, true, 0, 0, 19, 3, 9}},
     2, 8, 12},
    {8,
     {{TRIANGLE_PETAL, 4, 256, false, 42, 32, 0, 0, 11}, {TRIANGLE_PETAL, 4, 256, true, 36, 36, 0, 0, 10}},
     2, 9, 10},
};

Point petal_point(int angle, int radius)
{
    return {CENTRE + angle_x(angle, radius), CENTRE + angle_y(angle, radius)};
}

void rimmed_disc(BITMAP* work, Point centre, int radius, int colour)
{
    circlefill(work, centre.x, centre.y, radius, colour);
    // The rim goes on after the fill so the fill cannot cover it.
    circle(work, centre.x, centre.y, radius, INK);
}

void draw_petal(BITMAP* work, const PetalRing& ring, int t)
{
    // The seed sits on the petal's middle, 10 out, inside each polygon petal, since all of them
    // start at the centre.
    const Point seed = petal_point(t, SEED_RADIUS);
    switch (ring.shape) {
    case TRIANGLE_PETAL:
        bordered_triangle(work,
                          {Point{CENTRE, CENTRE}, petal_point(t - ring.spread, ring.side_radius),
                           petal_point(t + ring.spread, ring.side_radius)},
                          ring.fill, INK, seed);
        break;
    case KITE_PETAL:
        // Corners in outline order: centre, one side, tip, other side.
        bordered_poly4(work,
                       {Point{CENTRE, CENTRE}, petal_point(t - ring.spread, ring.side_radius),
                        petal_point(t, ring.tip_radius), petal_point(t + ring.spread, ring.side_radius)},
                       ring.fill, INK, seed);
        break;
    case DISC_PETAL:
        rimmed_disc(work, petal_point(t, ring.tip_radius), ring.disc_radius, ring.fill);
        break;
    }
}

void draw_flower(BITMAP* work, const Flower& flower, int frame)
{
    const int a = flower.angle_step * frame;
    for (int r = 0; r < flower.ring_count; r++) {
        const PetalRing& ring = flower.rings[r];
        for (int p = 0; p < ring.count; p++) {
            // Rings turning against count down from a full turn. With angle_step 10 at frame 3, a
            // = 30, so t starts at 30 or at ANGLE_FULL_TURN - 30.
            const int t = (ring.against ? ANGLE_FULL_TURN - a : a) + ring.step * p;
            draw_petal(work, ring, t);
        }
    }
    // Drawn last, the centre disc covers the roots where the petals meet.
    rimmed_disc(work, {CENTRE, CENTRE}, flower.centre_radius, flower.centre_colour);
}

} // namespace

void prepare_flowers()
{
    BITMAP* work = new_bitmap(200, 200, "prepare_flowers");
    clear_to_color(work, 0);
    for (int set = 0; set < FLOWER_SETS; set++) {
        for (int frame = 0; frame < flower_frame_counts[set]; frame++) {
            draw_flower(work, flower_designs[set], frame);
            extract_trimmed_sprite(work, 0, 0, FRAME_SIZE, FRAME_SIZE, "flower RLE", flowers[set], frame);
            // Cleared after each cut so no frame carries petals of the one before.
            clear_to_color(work, 0);
        }
    }
    destroy_bitmap(work);
}
