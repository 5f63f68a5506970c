#pragma once

#include "core/game_state.h"
#include "display/stage_colours.h"

#include <allegro.h>

// Index 16t + c is tint t (1..14) of base colour c (1..16); 0 and 241..255
// are black. Tints 1 and 2 (indices 17..48) are the hazard colours that the
// ship's hit test looks for.
constexpr int LAST_LAYOUT_INDEX = BASE_COLOUR_COUNT * (TINT_COUNT + 1);
constexpr int FIRST_HAZARD_INDEX = 17;
constexpr int LAST_HAZARD_INDEX = 48;

constexpr int palette_index(int tint, int base_colour) { return BASE_COLOUR_COUNT * tint + base_colour; }
constexpr int tint_of(int index) { return (index - 1) / BASE_COLOUR_COUNT; }

// A palette a stage, indexed by stage_row.
extern PALETTE stage_palettes[STAGE_COUNT];
extern COLOR_MAP tint_map;

// The palette of a stage from its colours and the tint rules.
void compute_stage_palette(int stage, PALETTE palette);
void compute_tint_map(COLOR_MAP* map);

// Waits for the retrace, clears the screen and shows the palette of the
// current stage.
void select_stage_palette();

// Builds every stage's palette and the tint map, shows stage 1's and
// installs the tint map for translucent drawing.
void build_palettes();
