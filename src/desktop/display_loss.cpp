#include "desktop/display_loss.h"

#include <X11/Xlib.h>

#include <csignal>
#include <unistd.h>

#include <string_view>

namespace {

[[noreturn]] void end_with(std::string_view message)
{
    // Only what is safe inside Xlib's own call: no stdio, no exit handlers.
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, message.data(), message.size());
    _exit(1);
}

int on_connection_lost(Display*)
{
    end_with("vorantine: the connection to the X display was lost\n");
}

int on_request_failed(Display*, XErrorEvent* error)
{
    if (error->error_code == BadWindow || error->error_code == BadDrawable)
        end_with("vorantine: the window was destroyed by another program\n");
    // Any other failed request is one the library can do without, and the
    // game goes on as it would have without it.
    return 0;
}

} // namespace

void watch_display_loss()
{
    // A server that is gone makes Xlib's next write fail: with SIGPIPE
    // ignored that failure reaches the handler above, where its default
    // would kill the game without a word and with no status of its own.
    std::signal(SIGPIPE, SIG_IGN);
    XSetIOErrorHandler(on_connection_lost);
    XSetErrorHandler(on_request_failed);
}
