/*
 * Thin wrappers over the library's drawing calls that build the corner list, bound a line's
 * coordinates, and centre translucent sprites.
 */
#include "display/effect_drawing.h"

namespace {

constexpr int SAFE_LOW = -500;
constexpr int SAFE_HIGH = 900;

bool safe(int v)
{
    return v >= SAFE_LOW && v <= SAFE_HIGH;
}

} // namespace

void draw_quad(int side, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int colour)
{
    const int points[] = {x1, y1, x2, y2, x3, y3, x4, y4};
    polygon(display[side], 4, points, colour);
}

void safe_line(BITMAP* target, int x1, int y1, int x2, int y2, int colour)
{
    if (safe(x1) && safe(y1) && safe(x2) && safe(y2))
        line(target, x1, y1, x2, y2, colour);
}

void draw_trans_centred(BITMAP* target, const TrimmedSprite& frame, int u, int v)
{
    draw_trans_rle_sprite(target, frame.sprite, u - frame.x, v - frame.x);
}

void draw_trans_square(BITMAP* target, const RLE_SPRITE* sprite, int u, int v)
{
    // Both offsets come from the width, so the sprite is expected to be square; a 32-wide sprite
    // is drawn from (u - 16, v - 16).
    draw_trans_rle_sprite(target, sprite, u - sprite->w / 2, v - sprite->w / 2);
}
