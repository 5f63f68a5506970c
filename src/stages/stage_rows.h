#pragma once

#include "core/game_state.h"

#include <cstdint>

// A stage is a constant table of rows, each offering three wave entries to
// the stage script's channels.

enum WaveCode : int32_t {
    WAVE_NONE = 0,
    // The row after the last one: the script goes back to row 0.
    WAVE_END = 1,
    WAVE_PINWHEEL = 2,
    WAVE_DARTS = 3,
    WAVE_SCATTER_GUNSHIP = 6,
    WAVE_TWIN_GUNSHIP = 7,
    WAVE_PODS = 8,
    WAVE_BIG_PODS = 9,
    WAVE_SWOOPERS = 10,
    WAVE_CROSSFIRE = 11,
    WAVE_HEAVY_GUNSHIP = 12,
    WAVE_DIVERS = 13,
    WAVE_BEAMER = 14,
    WAVE_CORE_BOSS = 15,
    WAVE_FLAPPERS = 16,
    WAVE_TRIDENT = 17,
    WAVE_STARBURST = 18,
    WAVE_QUAD_GUN = 19,
    WAVE_SCATTERER = 20,
    WAVE_CURLER = 21,
    WAVE_TWIN_FLAPPERS = 22,
    WAVE_FLAPPER_GUNNER = 23,
    WAVE_ORBIT_BOSS = 24,
    WAVE_ROTOR = 25,
    WAVE_SWAP_BOSS = 26,
    WAVE_CARRIER_BOSS = 27,
};

constexpr int WAVE_CODE_COUNT = 28;

// Which playfield a wave enters; the formation picks one for SIDE_RANDOM.
enum SideChoice : int32_t {
    SIDE_LEFT = 0,
    SIDE_RIGHT = 1,
    SIDE_RANDOM = 2,
};

struct WaveEntry {
    WaveCode code;
    SideChoice side;
};

constexpr int ENTRIES_PER_ROW = 3;

struct StageRow {
    WaveEntry entries[ENTRIES_PER_ROW];
    // Ticks until the channel that took an entry of this row takes the next
    // one (longer on easy).
    int delay;
    // The first spawn of a wave from this row comes up to this many ticks
    // after the wave starts.
    int start_range;
};

constexpr int STAGE_ROW_CAPACITY = 51;

// Indexed by stage_row. Each table ends with a row whose first entry is
// WAVE_END; the rows after it stay empty.
extern const StageRow stage_tables[STAGE_COUNT][STAGE_ROW_CAPACITY];
