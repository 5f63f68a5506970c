/*
 * Holds one table of rows per stage, which the stage script reads one entry at a time. Each row
 * offers three entries, each a wave code and a side. It also carries the delay the taking channel
 * waits before its next take and the range its first spawn is drawn from. The script leaves a row
 * after taking all three of its entries, and a row whose first entry is END sends it back to row
 * 0. For example, stage 1's row 3 gives each channel that takes one of its entries 250 ticks
 * before its next take, or 300 on easy, and a first spawn within 200 ticks.
 */
#include "stages/stage_rows.h"

#include <iterator>

namespace {

// Short names for the side choices keep each row on one line. When a row's flip is drawn as 1, the
// script swaps L and R for every entry of that row and leaves ANY for the formation to resolve.
constexpr SideChoice L = SIDE_LEFT;
constexpr SideChoice R = SIDE_RIGHT;
// With a flip of 1, stage 1's row 3 sends its pods right and its crossfire left, while its darts
// stay ANY.
constexpr SideChoice ANY = SIDE_RANDOM;
// The script leaves a channel idle when it takes this entry, and its side is never read because
// the code is checked first. Row 0 of each stage pairs one dart wave with two of these and a
// 10-tick delay. After a wrap, the channel that took the darts therefore takes again soon.
constexpr WaveEntry NO_WAVE = {WAVE_NONE, L};
// Only its code is read, and only as a row's first entry; the END rows here fill their other two
// entries with NO_WAVE. The rows after it in the array are zero-filled, code 0 being WAVE_NONE.
constexpr WaveEntry END = {WAVE_END, L};

} // namespace

// Entries, delay, start range. Stage 1 meets the carrier halfway (row 21)
// and the core boss at its end (row 38); stage 2 the orbit boss (row 21)
// and the swap boss (row 35).
const StageRow stage_tables[][STAGE_ROW_CAPACITY] = {
    {
        /*  0 */ {{{WAVE_DARTS, ANY}, NO_WAVE, NO_WAVE}, 10, 5},
        /*  1 */ {{{WAVE_DARTS, ANY}, NO_WAVE, NO_WAVE}, 160, 80},
        /*  2 */ {{{WAVE_PODS, L}, {WAVE_DARTS, R}, NO_WAVE}, 200, 100},
        /*  3 */ {{{WAVE_PODS, L}, {WAVE_CROSSFIRE, R}, {WAVE_DARTS, ANY}}, 250, 200},
        /*  4 */ {{{WAVE_DARTS, L}, {WAVE_SWOOPERS, R}, NO_WAVE}, 200, 100},
        /*  5 */ {{{WAVE_PINWHEEL, L}, {WAVE_DARTS, R}, NO_WAVE}, 200, 100},
        /*  6 */ {{{WAVE_PINWHEEL, L}, {WAVE_DIVERS, R}, {WAVE_DARTS, R}}, 200, 100},
        /*  7 */ {{{WAVE_SCATTER_GUNSHIP, L}, {WAVE_CROSSFIRE, R}, {WAVE_TWIN_GUNSHIP, ANY}}, 250, 200},
        /*  8 */ {{{WAVE_DIVERS, L}, {WAVE_SWOOPERS, R}, NO_WAVE}, 200, 100},
        /*  9 */ {{{WAVE_PODS, ANY}, {WAVE_DIVERS, R}, NO_WAVE}, 200, 100},
        /* 10 */ {{{WAVE_SCATTER_GUNSHIP, L}, {WAVE_DIVERS, R}, NO_WAVE}, 200, 100},
        /* 11 */ {{{WAVE_DARTS, L}, {WAVE_SWOOPERS, R}, NO_WAVE}, 150, 70},
        /* 12 */ {{{WAVE_DARTS, L}, {WAVE_SWOOPERS, R}, NO_WAVE}, 150, 70},
        /* 13 */ {{{WAVE_TWIN_GUNSHIP, ANY}, {WAVE_SWOOPERS, L}, {WAVE_SWOOPERS, R}}, 250, 100},
        /* 14 */ {{{WAVE_PINWHEEL, L}, {WAVE_CROSSFIRE, R}, {WAVE_TWIN_GUNSHIP, ANY}}, 250, 200},
        /* 15 */ {{{WAVE_BIG_PODS, L}, {WAVE_SWOOPERS, ANY}, NO_WAVE}, 200, 100},
        /* 16 */ {{{WAVE_BIG_PODS, R}, {WAVE_DIVERS, L}, NO_WAVE}, 200, 100},
        /* 17 */ {{{WAVE_HEAVY_GUNSHIP, L}, NO_WAVE, NO_WAVE}, 200, 100},
        /* 18 */ {{{WAVE_DARTS, L}, {WAVE_SWOOPERS, R}, NO_WAVE}, 200, 100},
        /* 19 */ {{{WAVE_HEAVY_GUNSHIP, L}, {WAVE_PINWHEEL, R}, {WAVE_DIVERS, R}}, 200, 100},
        /* 20 */ {{{WAVE_PINWHEEL, L}, {WAVE_CROSSFIRE, R}, {WAVE_TWIN_GUNSHIP, ANY}}, 400, 100},
        /* 21 */ {{{WAVE_CARRIER_BOSS, ANY}, NO_WAVE, NO_WAVE}, 160, 80},
        /* 22 */ {{{WAVE_BIG_PODS, L}, {WAVE_SWOOPERS, R}, NO_WAVE}, 300, 100},
        /* 23 */ {{{WAVE_BEAMER, L}, {WAVE_CROSSFIRE, R}, NO_WAVE}, 200, 100},
        /* 24 */ {{{WAVE_BEAMER, L}, {WAVE_BEAMER, R}, NO_WAVE}, 200, 100},
        /* 25 */ {{{WAVE_HEAVY_GUNSHIP, L}, {WAVE_DARTS, R}, NO_WAVE}, 200, 100},
        /* 26 */ {{{WAVE_PINWHEEL, L}, NO_WAVE, NO_WAVE}, 200, 100},
        /* 27 */ {{{WAVE_HEAVY_GUNSHIP, L}, {WAVE_DIVERS, R}, {WAVE_DIVERS, L}}, 200, 100},
        /* 28 */ {{{WAVE_BIG_PODS, L}, {WAVE_SWOOPERS, ANY}, NO_WAVE}, 200, 100},
        /* 29 */ {{{WAVE_SCATTER_GUNSHIP, L}, {WAVE_PINWHEEL, ANY}, NO_WAVE}, 200, 100},
        /* 30 */ {{{WAVE_HEAVY_GUNSHIP, L}, {WAVE_HEAVY_GUNSHIP, R}, NO_WAVE}, 200, 100},
        /* 31 */ {{{WAVE_SWOOPERS, L}, {WAVE_CROSSFIRE, R}, NO_WAVE}, 200, 100},
        /* 32 */ {{{WAVE_BEAMER, L}, {WAVE_DIVERS, R}, NO_WAVE}, 200, 100},
        /* 33 */ {{{WAVE_BEAMER, R}, {WAVE_SWOOPERS, R}, {WAVE_SWOOPERS, R}}, 200, 100},
        /* 34 */ {{{WAVE_BEAMER, L}, {WAVE_BIG_PODS, R}, {WAVE_SWOOPERS, R}}, 200, 100},
        /* 35 */ {{{WAVE_BEAMER, L}, {WAVE_BIG_PODS, R}, NO_WAVE}, 200, 100},
        /* 36 */ {{{WAVE_DIVERS, L}, {WAVE_DIVERS, R}, NO_WAVE}, 300, 100},
        /* 37 */ {{{WAVE_CROSSFIRE, L}, NO_WAVE, NO_WAVE}, 200, 100},
        /* 38 */ {{{WAVE_CORE_BOSS, L}, NO_WAVE, NO_WAVE}, 150, 100},
        /* 39 */ {{END, NO_WAVE, NO_WAVE}, 400, 0},
    },
    {
        /*  0 */ {{{WAVE_DARTS, ANY}, NO_WAVE, NO_WAVE}, 10, 5},
        /*  1 */ {{{WAVE_FLAPPERS, ANY}, NO_WAVE, NO_WAVE}, 170, 150},
        /*  2 */ {{{WAVE_FLAPPERS, R}, {WAVE_FLAPPERS, L}, NO_WAVE}, 170, 150},
        /*  3 */ {{{WAVE_TRIDENT, L}, {WAVE_FLAPPERS, R}, NO_WAVE}, 170, 150},
        /*  4 */ {{{WAVE_STARBURST, L}, {WAVE_TRIDENT, ANY}, NO_WAVE}, 170, 150},
        /*  5 */ {{{WAVE_FLAPPERS, ANY}, {WAVE_TRIDENT, L}, {WAVE_QUAD_GUN, R}}, 170, 150},
        /*  6 */ {{{WAVE_FLAPPERS, ANY}, {WAVE_FLAPPERS, L}, {WAVE_STARBURST, R}}, 170, 150},
        /*  7 */ {{{WAVE_ROTOR, ANY}, NO_WAVE, NO_WAVE}, 170, 150},
        /*  8 */ {{{WAVE_TRIDENT, ANY}, {WAVE_STARBURST, L}, {WAVE_QUAD_GUN, R}}, 170, 150},
        /*  9 */ {{{WAVE_FLAPPERS, ANY}, {WAVE_FLAPPERS, L}, NO_WAVE}, 170, 150},
        /* 10 */ {{{WAVE_TWIN_FLAPPERS, ANY}, {WAVE_TRIDENT, L}, NO_WAVE}, 170, 150},
        /* 11 */ {{{WAVE_FLAPPER_GUNNER, L}, {WAVE_FLAPPER_GUNNER, R}, NO_WAVE}, 170, 150},
        /* 12 */ {{{WAVE_TWIN_FLAPPERS, ANY}, {WAVE_TRIDENT, L}, {WAVE_FLAPPER_GUNNER, R}}, 170, 150},
        /* 13 */ {{{WAVE_ROTOR, ANY}, NO_WAVE, NO_WAVE}, 170, 150},
        /* 14 */ {{{WAVE_FLAPPER_GUNNER, L}, {WAVE_TWIN_FLAPPERS, R}, NO_WAVE}, 170, 150},
        /* 15 */ {{{WAVE_FLAPPERS, L}, {WAVE_TWIN_FLAPPERS, R}, NO_WAVE}, 170, 150},
        /* 16 */ {{{WAVE_FLAPPER_GUNNER, L}, {WAVE_QUAD_GUN, R}, NO_WAVE}, 170, 150},
        /* 17 */ {{{WAVE_FLAPPER_GUNNER, L}, {WAVE_QUAD_GUN, R}, {WAVE_TWIN_FLAPPERS, ANY}}, 170, 150},
        /* 18 */ {{{WAVE_FLAPPERS, L}, {WAVE_TWIN_FLAPPERS, R}, NO_WAVE}, 170, 150},
        /* 19 */ {{{WAVE_TRIDENT, L}, {WAVE_FLAPPERS, R}, NO_WAVE}, 170, 150},
        /* 20 */ {{{WAVE_ROTOR, ANY}, NO_WAVE, NO_WAVE}, 350, 150},
        /* 21 */ {{{WAVE_ORBIT_BOSS, ANY}, NO_WAVE, NO_WAVE}, 170, 150},
        /* 22 */ {{{WAVE_FLAPPERS, ANY}, {WAVE_TWIN_FLAPPERS, L}, NO_WAVE}, 170, 150},
        /* 23 */ {{{WAVE_TRIDENT, L}, {WAVE_FLAPPERS, R}, NO_WAVE}, 170, 150},
        /* 24 */ {{{WAVE_STARBURST, L}, {WAVE_TRIDENT, ANY}, NO_WAVE}, 170, 150},
        /* 25 */ {{{WAVE_FLAPPERS, ANY}, {WAVE_SCATTERER, L}, {WAVE_QUAD_GUN, R}}, 150, 150},
        /* 26 */ {{{WAVE_TWIN_FLAPPERS, ANY}, {WAVE_CURLER, L}, {WAVE_QUAD_GUN, R}}, 150, 150},
        /* 27 */ {{{WAVE_ROTOR, ANY}, NO_WAVE, NO_WAVE}, 250, 150},
        /* 28 */ {{{WAVE_FLAPPER_GUNNER, L}, {WAVE_TWIN_FLAPPERS, R}, NO_WAVE}, 170, 150},
        /* 29 */ {{{WAVE_FLAPPERS, L}, {WAVE_TWIN_FLAPPERS, R}, {WAVE_STARBURST, R}}, 170, 150},
        /* 30 */ {{{WAVE_FLAPPER_GUNNER, L}, {WAVE_SCATTERER, R}, NO_WAVE}, 170, 150},
        /* 31 */ {{{WAVE_FLAPPER_GUNNER, L}, {WAVE_CURLER, R}, {WAVE_TWIN_FLAPPERS, ANY}}, 170, 150},
        /* 32 */ {{{WAVE_FLAPPERS, ANY}, {WAVE_SCATTERER, L}, {WAVE_QUAD_GUN, R}}, 150, 150},
        /* 33 */ {{{WAVE_TWIN_FLAPPERS, ANY}, {WAVE_CURLER, L}, {WAVE_QUAD_GUN, R}}, 150, 150},
        /* 34 */ {{{WAVE_ROTOR, ANY}, NO_WAVE, NO_WAVE}, 350, 150},
        /* 35 */ {{{WAVE_SWAP_BOSS, ANY}, NO_WAVE, NO_WAVE}, 170, 150},
        /* 36 */ {{END, NO_WAVE, NO_WAVE}, 400, 0},
    },
};
// The outer bound is deduced from the initializers, so adding or dropping a stage's table without
// changing STAGE_COUNT stops the build. A table with more than STAGE_ROW_CAPACITY rows, END row
// included, does not compile either.
static_assert(std::size(stage_tables) == STAGE_COUNT);
