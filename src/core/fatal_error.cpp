#include "core/fatal_error.h"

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
    // Without a desktop to show a box on, the library would print the
    // message on standard output, where the tools print their results.
    const bool boxes = system_driver && system_driver->message;
    for (const char* message : messages) {
        if (boxes) {
            allegro_message("%s", message);
            continue;
        }
        std::fputs(message, stderr);
        if (!*message || message[std::strlen(message) - 1] != '\n')
            std::fputc('\n', stderr);
    }
    exit(1);
}
