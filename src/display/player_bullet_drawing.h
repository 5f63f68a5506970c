#pragma once

#include "projectiles/player_bullets.h"

struct BITMAP;

// Where a shot is drawn: its playfield's picture and its place there in
// pixels.
struct ShotPlace {
    BITMAP* target;
    int side;
    int px, py;
};

// How each shot type is drawn: one row per type number, beside its row of
// `player_bullet_rows`; rows of types the game never makes stay empty.
struct PlayerBulletDrawing {
    void (*draw)(const ShotPlace& at, const PlayerBullet& b);
};

extern const PlayerBulletDrawing (&player_bullet_drawings)[PLAYER_BULLET_TYPE_COUNT];

// Draws every player shot and then every seeker translucently into its
// playfield, after the ship's hit test, so none of them can hurt the ship.
void draw_player_bullets();
