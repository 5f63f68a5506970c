#pragma once

// The current stage's backdrop, through its looks row: the backdrops
// themselves know nothing of which stage shows them.

// Each playfield's backdrop, covering the whole playfield: it is what
// overwrites the previous frame.
void draw_background();
// One tick of its movement.
void scroll_background();
