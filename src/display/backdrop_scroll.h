#pragma once

// How far the playfields' backdrops have moved. Stage 1 scrolls its picture
// down; stage 2 scrolls two line lattices and sways them from side to side.

// Stage 1: the picture row shown at the top of the playfield (1..480).
// Stage 2: the offset of the large lattice (0..59). Back to 0 at every
// stage start.
extern int background_scroll;
// Stage 2 only, carried on from stage to stage: the small lattice's offset
// (0..24) and each lattice's sideways sway (-5..5 and -3..3 pixels).
extern int small_grid_scroll;
extern int large_grid_sway;
extern int small_grid_sway;

// One tick of movement for the current stage.
void scroll_background();
