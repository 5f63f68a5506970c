#pragma once

#include "sprites/sheet_cells.h"

#include <allegro.h>

#include <string>

// A blank canvas of the cell's size for its art.
BITMAP* cell_canvas(const SheetCell& cell);
// Copies `art`, drawn the way the game shows `cut`, into the cut's cell,
// turned back the way the cut turns it. The art must be the cell's size.
void place_cell(BITMAP* sheet, BITMAP* art, const SheetCut& cut);
// Outlines the art, places it and destroys it.
void place_outlined(BITMAP* sheet, BITMAP* art, const SheetCut& cut);

// Saves an 8-bit sheet with the game's stage-1 palette under the name the
// game opens it by, and destroys it. `gfx_directory` ends in a separator.
void save_sheet(const std::string& gfx_directory, const char* game_path, BITMAP* sheet);
