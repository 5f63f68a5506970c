#pragma once

#include "core/angles.h"
#include "projectiles/enemy_bullets.h"

#include <allegro.h>

// The screen position of a bullet and the geometry around it.
struct BulletPlace {
    BITMAP* target;
    int side;
    int px, py;
    int angle;

    void disc(int radius, int colour) const { circlefill(target, px, py, radius, colour); }
    void disc_behind(int distance, int radius, int colour) const
    {
        circlefill(target, px - angle_x(angle, distance), py - angle_y(angle, distance), radius, colour);
    }
};

// How each enemy bullet type is drawn: one row per type number, beside its
// row of `enemy_bullet_rows`; rows of types the game never makes stay
// empty.
struct EnemyBulletDrawing {
    void (*draw)(const BulletPlace& at, const EnemyBullet& b);
};

extern const EnemyBulletDrawing (&enemy_bullet_drawings)[ENEMY_BULLET_TYPE_COUNT];

// Draws every enemy bullet into its playfield. Each has a core in a hazard
// colour, which is what the ship's hit test finds: this runs on every tick,
// shown or not.
void draw_enemy_bullets();
