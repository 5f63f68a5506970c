/*
 * Waits on vsync only when a graphics mode is set.
 */
#include "display/retrace.h"

#include <allegro.h>

FramePacing frame_pacing;

bool display_open()
{
    return gfx_driver != nullptr && screen != nullptr;
}

void wait_retrace()
{
    if (display_open())
        vsync();
}
