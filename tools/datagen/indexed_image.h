#pragma once

#include <allegro.h>

// Writes an 8-bit picture with its palette; ends the generator on failure.
void save_indexed(const char* path, BITMAP* image, const RGB* palette);
// Makes the directory and its parents.
void make_directories(const char* path);
// An 8-bit memory bitmap cleared to `colour`; ends the generator on failure.
BITMAP* blank_image(int width, int height, int colour);
