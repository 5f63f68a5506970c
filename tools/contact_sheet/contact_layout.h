#pragma once

#include <allegro.h>

// Lays entries out left to right in rows under section headings, each with
// its index printed below it.
struct ContactLayout {
    BITMAP* canvas;
    int x, y;
    int row_height;
};

ContactLayout start_layout(BITMAP* canvas);
void start_section(ContactLayout& layout, const char* heading);
// Draws the sprite with its index; an empty entry shows as a dash.
void add_sprite(ContactLayout& layout, RLE_SPRITE* sprite, int index);
void add_bitmap(ContactLayout& layout, BITMAP* bitmap, int index);
// The rows used so far.
int layout_height(const ContactLayout& layout);
