#pragma once

// The splash picture with its press-space notice; returns on Space, ends the
// program on Esc, and leaves the game palettes set.
void press_space_screen();
