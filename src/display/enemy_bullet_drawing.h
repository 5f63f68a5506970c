#pragma once

// Draws every enemy bullet into its playfield. Each has a core in a hazard
// colour, which is what the ship's hit test finds: this runs on every tick,
// shown or not.
void draw_enemy_bullets();
