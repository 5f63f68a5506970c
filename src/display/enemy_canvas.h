#pragma once

#include "display/effect_drawing.h"
#include "sprites/sheet_cells.h"
#include "sprites/sprite_sets.h"

#include <allegro.h>

#include <span>

// What every enemy and boss picture is composed with: sheet sprites placed
// round the enemy's centre, discs with a dark rim, and explosion frames
// drawn translucently as glows.

constexpr int DISC_RIM = 1;

// One enemy's place on its playfield, in pixels.
struct Canvas {
    BITMAP* target;
    int x, y;

    // A sprite with its top-left corner offset from the enemy's centre.
    void sprite(const RLE_SPRITE* s, int dx, int dy) const { draw_rle_sprite(target, s, x + dx, y + dy); }
    void small(SmallEnemySprite k, int dx, int dy) const { sprite(s_enemy_rles[k], dx, dy); }
    void large(LargeEnemySprite k, int dx, int dy) const { sprite(l_enemy_rles[k], dx, dy); }

    // A filled circle with a one-pixel rim.
    void disc(int cx, int cy, int radius, int colour) const
    {
        circlefill(target, cx, cy, radius, colour);
        circle(target, cx, cy, radius, DISC_RIM);
    }

    // Explosion frame k of a colour set, drawn translucently as a glow.
    void glow(int colour_set, int k, int px, int py) const
    {
        draw_trans_centred(target, explode_rle[colour_set][k], px, py);
    }
};

// One translucent wing triangle on each side: from the wing root out to
// the tips at two angles of its beat.
struct WingSweep {
    int from, to;
    int colour;
};

// Wings rooted 19 pixels either side of the centre and 14 above it, the
// tips `reach` pixels out; the left wing mirrors the right.
void draw_wing_sweeps(const Canvas& c, std::span<const WingSweep> sweeps, int reach);
