#pragma once

#include "sprites/sheet_cells.h"

#include <allegro.h>

#include <span>

RLE_SPRITE* cut_sprite(BITMAP* sheet, const SheetCut& cut);

// Loads the sheet, turns its outline marker 17 into ink 1, cuts one sprite
// per entry of `cuts` into `destination` and destroys the sheet.
void cut_outlined_sheet(const char* file_name, std::span<const SheetCut> cuts, RLE_SPRITE** destination);
