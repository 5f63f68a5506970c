#include "core/fatal_error.h"

#include <allegro.h>

#include <fcntl.h>
#include <unistd.h>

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

namespace {

// The library shows its box with a helper program (xmessage) and, when
// that is missing, prints the message on standard output, where the tools
// print their results. Standard error has the message already, so that
// printing goes nowhere.
void show_box(const char* message)
{
    std::fflush(stdout);
    const int kept_output = dup(STDOUT_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (kept_output < 0 || nowhere < 0) {
        for (int descriptor : {kept_output, nowhere})
            if (descriptor >= 0)
                close(descriptor);
        return;
    }
    dup2(nowhere, STDOUT_FILENO);
    close(nowhere);
    allegro_message("%s", message);
    std::fflush(stdout);
    dup2(kept_output, STDOUT_FILENO);
    close(kept_output);
}

} // namespace

void fatal_error_boxes(std::initializer_list<const char*> messages)
{
    // Before the library is up there is no display to switch off.
    if (system_driver)
        set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
    // Every message reaches standard error, where a terminal or a desktop's
    // log sees it, and a box as well wherever the desktop can show one.
    const bool boxes = system_driver && system_driver->message;
    for (const char* message : messages) {
        std::fputs(message, stderr);
        if (!*message || message[std::strlen(message) - 1] != '\n')
            std::fputc('\n', stderr);
        if (boxes)
            show_box(message);
    }
    exit(1);
}
