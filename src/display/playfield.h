#pragma once

#include "core/world.h"

#include <allegro.h>

// The frame buffer and its views: display[side] draws in playfield
// coordinates clipped to that playfield; display_whole spans both.
extern BITMAP* frame_buffer;
extern BITMAP* display[SIDE_COUNT];
extern BITMAP* display_whole;

void create_display();
// Copies the whole frame buffer to the screen, when there is one.
void show_frame_buffer();
// Waits for the retrace, clears the screen and shows the palette of the
// current stage.
void select_stage_palette();
