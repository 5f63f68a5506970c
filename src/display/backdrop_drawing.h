#pragma once

// Each playfield's backdrop for the current stage, covering the whole
// playfield: it is what overwrites the previous frame. Stage 1 shows its
// scrolling picture, stage 2 two lattices of three-pixel lines.
void draw_background();
// The stages' backdrops, covering both playfields.
void draw_picture();
void draw_lattices();
