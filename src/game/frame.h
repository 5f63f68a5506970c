#pragma once

// Composes one frame of play in the frame buffer. With `show` clear only the
// layers the ship's hit test reads are drawn and nothing reaches the screen.
void draw_frame(bool show);
