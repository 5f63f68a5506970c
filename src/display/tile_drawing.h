#pragma once

// The platform structure over stage 1's backdrop, in each playfield's own
// colouring of the pieces. Stage 2 has none.
void draw_tiles();
