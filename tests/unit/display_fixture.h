#pragma once

#include "display/palette.h"
#include "display/playfield.h"

// The palettes with the tint map for translucent drawing, and the frame
// buffer with its playfield views, made once per test program as
// the game makes them once per run, cleared before every test (through the
// whole-screen view: the frame buffer itself is clipped to the left side).
inline void fresh_display()
{
    if (!frame_buffer) {
        build_palettes();
        create_display();
    }
    clear_to_color(display_whole, 0);
}
