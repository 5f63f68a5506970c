/*
 * Draws every glass bullet sprite: for each colour set, direction and shape, the 25x25 work bitmap
 * is cleared, the shape drawn at angle 8 x direction, its outline given a glow border and the
 * result stored in glass_bullets[shape][set][direction].
 */
#include "core/angles.h"
#include "sprites/bordered_polygon.h"
#include "sprites/sprite_ops.h"
#include "sprites/sprite_preparation.h"
#include "sprites/sprite_sets.h"

TrimmedSprite glass_bullets[GLASS_SHAPE_COUNT][EFFECT_COLOUR_SETS][GLASS_DIRECTIONS];

namespace {

constexpr int WORK_SIZE = 25;
// Triangles and darts are drawn around (10, 10), the star around (12, 12).
constexpr int SHAPE_CENTRE = 10;
constexpr int STAR_CENTRE = 12;
// The glow scan covers columns and rows 0-19 of the work bitmap.
constexpr int GLOW_AREA = 20;
constexpr int DIRECTION_STEP = 8;
constexpr int STAR_POINTS = 8;

// The outline is a hazard colour: it is what hits the ship.
struct GlassShades {
    int outline, glow, fill;
};

// The same colours as the first three shades of each explosion set.
const GlassShades glass_shades[EFFECT_COLOUR_SETS] = {{33, 97, 161}, {33, 81, 145}, {17, 49, 113}};

Point around(int centre, int angle, int radius)
{
    return {centre + angle_x(angle, radius), centre + angle_y(angle, radius)};
}

// Every pixel beside the outline, inside or out, takes the glow colour.
void glow_pass(BITMAP* work, const GlassShades& shades)
{
    for (int x = 0; x < GLOW_AREA; x++) {
        for (int y = 0; y < GLOW_AREA; y++) {
            // Outline pixels keep their colour. Only the outline is compared, so glow already
            // placed does not spread further, and neighbours off the bitmap read as -1 from
            // getpixel and never match.
            if (getpixel(work, x, y) == shades.outline)
                continue;
            if (getpixel(work, x + 1, y) == shades.outline || getpixel(work, x - 1, y) == shades.outline
                || getpixel(work, x, y + 1) == shades.outline || getpixel(work, x, y - 1) == shades.outline)
                putpixel(work, x, y, shades.glow);
        }
    }
}

void draw_triangle(BITMAP* work, int d, const GlassShades& shades)
{
    // Tip at d, back corners at d + 384 and d - 384, all 7 out; the fill seeds from the centre.
    bordered_triangle(work,
                      {around(SHAPE_CENTRE, d, 7), around(SHAPE_CENTRE, d + 384, 7),
                       around(SHAPE_CENTRE, d - 384, 7)},
                      shades.fill, shades.outline, {SHAPE_CENTRE, SHAPE_CENTRE});
}

void draw_dart(BITMAP* work, int d, const GlassShades& shades)
{
    // The tail mirrors the tip through the centre.
    const Point tail{SHAPE_CENTRE - angle_x(d, 7), SHAPE_CENTRE - angle_y(d, 7)};
    const Point far_side{SHAPE_CENTRE + angle_x(d - 256, 4), SHAPE_CENTRE - angle_y(d + 256, 4)};
    bordered_poly4(work, {around(SHAPE_CENTRE, d, 7), around(SHAPE_CENTRE, d + 256, 4), tail, far_side},
                   shades.fill, shades.outline, {SHAPE_CENTRE, SHAPE_CENTRE});
}

// Eight points alternating long and short around the star's centre.
void draw_star(BITMAP* work, int d, const GlassShades& shades)
{
    const int step = ANGLE_FULL_TURN / STAR_POINTS;
    for (int i = 0; i < STAR_POINTS; i++) {
        // Even points reach 9 out and odd ones 4, each line joining one point to the next.
        const Point from = around(STAR_CENTRE, d + step * i, i % 2 == 0 ? 9 : 4);
        const Point to = around(STAR_CENTRE, d + step * (i + 1), i % 2 == 0 ? 4 : 9);
        line(work, from.x, from.y, to.x, to.y, shades.outline);
    }
    // Drawn straight onto the just-cleared work bitmap, so the fill stops only at the star's
    // outline.
    floodfill(work, STAR_CENTRE, STAR_CENTRE, shades.fill);
}

using ShapeDrawing = void (*)(BITMAP*, int, const GlassShades&);
// In the order of glass_bullets' first index.
const ShapeDrawing shape_drawings[GLASS_SHAPE_COUNT] = {draw_triangle, draw_dart, draw_star};

} // namespace

void prepare_glass_bullets()
{
    BITMAP* work = new_bitmap(WORK_SIZE, WORK_SIZE, "prepare_glass_bullets");
    for (int set = 0; set < EFFECT_COLOUR_SETS; set++) {
        const GlassShades& shades = glass_shades[set];
        for (int i = 0; i < GLASS_DIRECTIONS; i++) {
            for (int shape = 0; shape < GLASS_SHAPE_COUNT; shape++) {
                clear_to_color(work, 0);
                shape_drawings[shape](work, DIRECTION_STEP * i, shades);
                glow_pass(work, shades);
                new_trimmed_sprite(work, "glass bullet", glass_bullets[shape][set], i);
            }
        }
    }
    destroy_bitmap(work);
}
