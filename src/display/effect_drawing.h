#pragma once

#include "display/playfield.h"
#include "sprites/trimmed_sprite.h"

#include <allegro.h>

// Drawing shared by bullets, clouds and the ship's effects. Everything here
// draws in the current drawing mode; translucent callers set it around.

// A filled four-cornered polygon on display[side].
void draw_quad(int side, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int colour);
// A line only when every coordinate lies within -500..900 pixels, so a point
// far outside the playfield never reaches the line routine.
void safe_line(BITMAP* target, int x1, int y1, int x2, int y2, int colour);

// An explosion-style frame centred on (u, v): its x offset serves both axes.
void draw_trans_centred(BITMAP* target, const TrimmedSprite& frame, int u, int v);
// A square RLE sprite centred on (u, v) by its width.
void draw_trans_square(BITMAP* target, const RLE_SPRITE* sprite, int u, int v);

// Translucent drawing through the tint map for the life of the object.
struct TranslucentMode {
    TranslucentMode() { drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0); }
    ~TranslucentMode() { solid_mode(); }
    TranslucentMode(const TranslucentMode&) = delete;
    TranslucentMode& operator=(const TranslucentMode&) = delete;
};
