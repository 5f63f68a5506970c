#pragma once

#include "display/window_mode.h"

// Opens the display again as `choice` asks, at any moment of the program:
// the palette, the picture's place and the window's events carry over, and
// the caller shows its next frame as usual. When the new display cannot be
// had the old one is opened again; when neither can, the program ends.
void switch_display(const DisplayChoice& choice);

// F11 and Alt+Enter: the full screen from a window, the window from the
// full screen, for this run (the options screen's FULL SCREEN keeps it).
void toggle_full_screen();
// Whether the display was opened again since the last call: a screen that
// shows one picture until a key shows it again.
bool take_display_switch();
