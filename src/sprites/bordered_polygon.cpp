/*
 * Draws a closed outline through the corners and flood-fills it from the seed on a scratch bitmap,
 * then lays that over the target as a masked sprite.
 */
#include "sprites/bordered_polygon.h"

#include "sprites/sprite_ops.h"

namespace {

void bordered_polygon(BITMAP* target, const Point* corners, int count, int fill, int border, Point seed,
                      const char* label)
{
    // A fresh bitmap keeps what is already on the target from bounding the fill.
    BITMAP* shape = new_bitmap(target->w, target->h, label);
    clear_to_color(shape, 0);
    for (int i = 0; i < count; i++) {
        const Point& from = corners[i];
        // The modulo joins the last corner back to the first.
        const Point& to = corners[(i + 1) % count];
        line(shape, from.x, from.y, to.x, to.y, border);
    }
    floodfill(shape, seed.x, seed.y, fill);
    draw_sprite(target, shape, 0, 0);
    destroy_bitmap(shape);
}

} // namespace

void bordered_triangle(BITMAP* target, const Point (&corners)[3], int fill, int border, Point seed)
{
    bordered_polygon(target, corners, 3, fill, border, seed, "Bordered triangle temp_bitmap");
}

void bordered_poly4(BITMAP* target, const Point (&corners)[4], int fill, int border, Point seed)
{
    bordered_polygon(target, corners, 4, fill, border, seed, "Bordered poly4 temp_bitmap");
}
