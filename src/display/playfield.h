#pragma once

#include "core/world.h"

#include <allegro.h>

// The frame buffer and its views: display[side] draws in playfield
// coordinates clipped to that playfield; display_whole spans both.
extern BITMAP* frame_buffer;
extern BITMAP* display[SIDE_COUNT];
extern BITMAP* display_whole;

void create_display();

// Where the 640x480 picture lies on the screen: enlarged `scale` times, its
// top left corner at (left, top).
struct PicturePlacement {
    int scale = 1;
    int left = 0;
    int top = 0;
};
void place_picture(const PicturePlacement& placement);
// Enlarges a 640x480 picture to fill `target`, a whole multiple of its size.
void enlarge_picture(BITMAP* picture, BITMAP* target);
// Copies the whole frame buffer to the screen, when there is one, with the
// caption in its top left corner when one is set.
void show_frame_buffer();
// A word shown over every frame without being drawn into the frame buffer,
// whose last picture hidden frames draw over; nullptr for none.
void set_frame_caption(const char* caption);
// A short notice over the next `frames` frames shown, in the bottom left
// corner, kept out of the frame buffer like the caption.
void show_frame_notice(const char* notice, int frames);
// Shows a 640x480 picture where the frame buffer goes.
void show_picture(BITMAP* picture);
// What the screen shows of the picture, at its enlarged size, as an 8-bit
// copy to be freed; nullptr without a display.
BITMAP* copy_shown_picture();
