#include "core/fatal_error.h"

#include "core/message_box.h"

#include <allegro.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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
    // Every message reaches standard error, where a terminal or a desktop's
    // log sees it, and a box as well once the library has reached the
    // desktop (before, its display may be the one that cannot be had).
    const bool boxes = system_driver && system_driver->message;
    for (const char* message : messages) {
        std::fputs(message, stderr);
        if (!*message || message[std::strlen(message) - 1] != '\n')
            std::fputc('\n', stderr);
        if (boxes)
            show_message_box(message);
    }
    exit(1);
}
