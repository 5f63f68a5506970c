#pragma once

// The stages' backdrops, covering both playfields: stage 1 shows its
// scrolling picture, stage 2 two lattices of three-pixel lines.
void draw_picture();
void draw_lattices();
