#pragma once

#include <string>

// Why the library found no display to open a window on, from the DISPLAY
// the game was started with (null when it is not set). A server that
// refuses the connection says why on standard error itself, through Xlib.
std::string no_display_reason(const char* display);
