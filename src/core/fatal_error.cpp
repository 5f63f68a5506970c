#include "core/fatal_error.h"

#include <allegro.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

void fatal_error(const char* format, ...)
{
    char message[1024];
    va_list args;
    va_start(args, format);
    vsnprintf(message, sizeof message, format, args);
    va_end(args);
    fatal_error_boxes({message});
}

void fatal_error_boxes(std::initializer_list<const char*> messages)
{
    // Before the library is up there is no display to switch off.
    if (system_driver)
        set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
    for (const char* message : messages)
        allegro_message("%s", message);
    exit(1);
}
