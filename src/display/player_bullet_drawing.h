#pragma once

// Draws every player shot and then every seeker translucently into its
// playfield, after the ship's hit test, so none of them can hurt the ship.
void draw_player_bullets();
