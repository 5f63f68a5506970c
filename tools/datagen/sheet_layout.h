#pragma once

#include <allegro.h>

#include <string>

// How the game mirrors a cell when it cuts it. Art is drawn the way the
// game shows it and stored mirrored back, so a mirrored cut shows it right.
enum CellMirror { AS_SHOWN, SHOWN_LEFT_RIGHT, SHOWN_TOP_BOTTOM, SHOWN_HALF_TURN };

// Copies `art` (its full size is the cell) into the sheet at (x, y).
void place_cell(BITMAP* sheet, BITMAP* art, int x, int y, CellMirror mirror = AS_SHOWN);
// Outlines the art, places it and destroys it.
void place_outlined(BITMAP* sheet, BITMAP* art, int x, int y, CellMirror mirror = AS_SHOWN);

// Saves an 8-bit sheet with the game's stage-1 palette and destroys it.
void save_sheet(const std::string& gfx_directory, const char* name, BITMAP* sheet);
