#pragma once

#include "display/window_mode.h"

// Opens the display again as `choice` asks, at any moment of the program:
// the palette, the picture's place and the window's events carry over, and
// the caller shows its next frame as usual. When the new display cannot be
// had the old one is opened again; when neither can, the program ends.
void switch_display(const DisplayChoice& choice);
