/*
 * Gives one of two messages, depending on whether DISPLAY is unset or empty or names a display
 * that cannot be reached.
 */
#include "desktop/display_reason.h"

std::string no_display_reason(const char* display)
{
    if (!display || !*display)
        return "no X display (DISPLAY is not set)";
    return std::string("the X display ") + display + " cannot be reached (no server runs there, or it refuses you)";
}
