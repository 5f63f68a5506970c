#pragma once

#include <allegro.h>

// One sprite cut from a sheet: its cell and how it is mirrored.
constexpr int NOT_MIRRORED = -1;

struct SheetCut {
    int x, y, w, h;
    int mirror;  // NOT_MIRRORED or a Mirror value
};

RLE_SPRITE* cut_sprite(BITMAP* sheet, const SheetCut& cut);

// Loads the sheet, turns its outline marker 17 into ink 1, cuts `count`
// sprites into `destination` and destroys the sheet.
void cut_outlined_sheet(const char* file_name, const SheetCut* cuts, int count, RLE_SPRITE** destination);
