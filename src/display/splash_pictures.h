#pragma once

#include <string>

struct BITMAP;

// The splash picture with its wait notice, shown while the sprite sets are
// prepared.
void show_splash();
// The splash picture again, now with its press-space notice and a line of
// text, the controls.
void show_press_notice(const std::string& controls);
// Frees the splash pictures and shows the game palettes on a black screen.
void release_splash();
// The controls line as the press-space screen writes it: in `light`, over a
// shadow one pixel down and right in `shadow`, centred on `centre_x`, with
// a clear column between its letters.
void draw_controls_line(BITMAP* target, const std::string& line, int centre_x, int y, int light, int shadow);
