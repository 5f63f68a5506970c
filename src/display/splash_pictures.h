#pragma once

#include <string>

// The splash picture with its wait notice, shown while the sprite sets are
// prepared.
void show_splash();
// The splash picture again, now with its press-space notice and a line of
// text, the controls.
void show_press_notice(const std::string& controls);
// Frees the splash pictures and shows the game palettes on a black screen.
void release_splash();
