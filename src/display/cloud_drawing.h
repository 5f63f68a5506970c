#pragma once

// Draws every cloud translucently into its playfield, after the ship's hit
// test, so no cloud ever hurts the ship.
void draw_clouds();
