#pragma once

// Every live enemy, side 0 first, into its playfield; shown frames only,
// after the backdrop and before the ship.
void draw_enemies();
// One enemy by its type; types without a picture draw nothing.
void draw_enemy(int side, int slot);
