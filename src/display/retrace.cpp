#include "display/retrace.h"

#include <allegro.h>

bool display_open()
{
    return gfx_driver != nullptr && screen != nullptr;
}

void wait_retrace()
{
    if (display_open())
        vsync();
}
