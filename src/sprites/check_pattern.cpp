/*
 * A 2x2 checkerboard and the drawing mode that uses it.
 */
#include "sprites/check_pattern.h"

#include "sprites/sprite_ops.h"

BITMAP* new_check_pattern(const char* label)
{
    BITMAP* pattern = new_bitmap(2, 2, label);
    clear_to_color(pattern, 0);
    putpixel(pattern, 1, 0, 1);
    putpixel(pattern, 0, 1, 1);
    return pattern;
}

void checkered_mode(BITMAP* pattern, int phase)
{
    // An odd phase shifts the board one pixel, swapping which pixels are written.
    drawing_mode(DRAW_MODE_MASKED_PATTERN, pattern, phase % 2, 0);
}
