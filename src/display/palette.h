#pragma once

#include <allegro.h>

// Index 16t + c is tint t (1..14) of base colour c (1..16); 0 and 241..255
// are black. Tints 1 and 2 (indices 17..48) are the hazard colours that the
// ship's hit test looks for.
constexpr int BASE_COLOUR_COUNT = 16;
constexpr int TINT_COUNT = 14;
constexpr int LAST_LAYOUT_INDEX = BASE_COLOUR_COUNT * (TINT_COUNT + 1);
constexpr int FIRST_HAZARD_INDEX = 17;
constexpr int LAST_HAZARD_INDEX = 48;

constexpr int palette_index(int tint, int base_colour) { return BASE_COLOUR_COUNT * tint + base_colour; }
constexpr int tint_of(int index) { return (index - 1) / BASE_COLOUR_COUNT; }

extern PALETTE stage1_palette;
extern PALETTE stage2_palette;
extern COLOR_MAP tint_map;

// Both palettes from their base colours and tint rules (stage 1 or 2).
void compute_stage_palette(int stage, PALETTE palette);
void compute_tint_map(COLOR_MAP* map);

// Builds both palettes and the tint map, shows the stage-1 palette and
// installs the tint map for translucent drawing.
void build_palettes();
