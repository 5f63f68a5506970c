#pragma once

// How far the playfields' backdrops have moved. Stage 1 scrolls its picture
// down; stage 2 scrolls two line lattices and sways them from side to side.

// Stage 1: the picture row shown at the top of the playfield (1..480).
// Stage 2: the offset of the large lattice (0..59). Back to 0 at every
// stage start.
extern int background_scroll;
// Stage 2 only, carried on from stage to stage: the small lattice's offset
// (0 up to its pitch) and each lattice's sideways sway (up to its sway
// pixels either way).
constexpr int SMALL_GRID_PITCH = 25;
constexpr int LARGE_SWAY_PIXELS = 5;
constexpr int SMALL_SWAY_PIXELS = 3;
extern int small_grid_scroll;
extern int large_grid_sway;
extern int small_grid_sway;

// The stages' ways of moving: stage 1's picture down, stage 2's lattices.
void scroll_picture();
void move_lattices();
