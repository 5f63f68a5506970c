#pragma once

#include "projectiles/player_bullet.h"

// What every part of the game knows of a shot type, one row per type number;
// what the ship's shots do in flight and how they look are rows of their
// own, beside these. Rows of types the game never makes stay empty.
struct PlayerBulletRow {
    // What it takes from an enemy it touches.
    int (*damage)(const PlayerBullet& b) = nullptr;
    // The half width of its hit box as it is made; without, it starts as a
    // point.
    int (*starting_half_width)(const PlayerBullet& b) = nullptr;
};

extern const PlayerBulletRow (&player_bullet_rows)[PLAYER_BULLET_TYPE_COUNT];
