#pragma once

#include <allegro.h>

// A 2x2 checkerboard for DRAW_MODE_MASKED_PATTERN: primitives then write
// only every other pixel, which dithers the fringes of rings and blasts.
BITMAP* new_check_pattern(const char* label);
// Masked-pattern drawing with the checkerboard phase `phase` mod 2.
void checkered_mode(BITMAP* pattern, int phase);
