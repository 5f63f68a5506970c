#pragma once

#include "display/enemy_canvas.h"
#include "enemies/enemies.h"

// How each enemy type is drawn: one row per type number, beside its row
// of `enemy_types`.
struct EnemyDrawing {
    // The enemy composed round its centre on the canvas of playfield `side`.
    void (*draw)(const Canvas& c, const Enemy& e, int side);
};

extern const EnemyDrawing (&enemy_drawings)[ENEMY_TYPE_COUNT];

// Every live enemy, side 0 first, into its playfield; shown frames only,
// after the backdrop and before the ship.
void draw_enemies();
// One enemy by its row; types without a picture draw nothing.
void draw_enemy(int side, int slot);
