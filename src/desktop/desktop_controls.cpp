#include "desktop/desktop_controls.h"

#include <allegro.h>

// The pad's buttons as most pads number them: the four face buttons, then
// Start after the shoulders and Back.
const DesktopControls default_desktop_controls = {KEY_P, 0, 1, 2, 3, 7};
DesktopControls desktop_controls = default_desktop_controls;
