#pragma once

#include "sprites/trimmed_sprite.h"

#include <allegro.h>

enum Mirror {
    MIRROR_LEFT_RIGHT = 0,
    MIRROR_TOP_BOTTOM = 1,
    MIRROR_HALF_TURN = 2,
};

// Every operation here ends the program with its message when a file is
// missing or damaged or a bitmap or sprite cannot be made.

// An 8-bit sheet of at least need_width x need_height pixels: the extent of
// every cell cut from it, so that no cut reaches past its edge. `file_name`
// is opened under the data directory.
BITMAP* load_sheet(const char* file_name, int need_width, int need_height);
BITMAP* new_bitmap(int width, int height, const char* label);
RLE_SPRITE* extract_rle_sprite(BITMAP* sheet, int x, int y, int w, int h);
RLE_SPRITE* extract_hflip_rle_sprite(BITMAP* sheet, int x, int y, int w, int h, int flip);
// The whole bitmap as an RLE sprite; `operation` names the caller in the
// failure message.
RLE_SPRITE* encode_rle_sprite(BITMAP* bitmap, const char* operation);

// Trims `bitmap` to its non-zero pixels into *destination (index -1) or
// destination[index]. The bitmap is left as it was.
void new_trimmed_sprite(BITMAP* bitmap, const char* label, TrimmedSprite* destination, int index);
void extract_trimmed_sprite(BITMAP* sheet, int x, int y, int w, int h, const char* label,
                        TrimmedSprite* destination, int index);

// In-place recolourings of a loaded sheet.
void recolour_17_to_1(BITMAP* bitmap);
void apply_shade_markers(BITMAP* bitmap);
void recolour_shades(BITMAP* bitmap, int scheme);
