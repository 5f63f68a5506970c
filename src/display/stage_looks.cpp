/*
 * Holds each stage's looks row, looked up through looks_of_stage: its name, the colour set its
 * palette is computed from, the backdrop functions that stage_backdrop calls, and whether tiles
 * show. Base colours are 6-bit components. Tint offsets are added to them and may be negative, as
 * the first stage's darker tint is.
 */
#include "display/stage_looks.h"

#include "display/backdrop_drawing.h"
#include "display/backdrop_scroll.h"

#include <iterator>

// Tint offsets follow the order of the palette's tint rules: near white,
// orange, pale blue, magenta, green, red-orange, blue, purple, dark green,
// red, warm, darker (lighter on stage 2), bluish, greenish.
const StageLooks stage_looks[] = {
    {
        "ORBITAL PLATFORM",
        {
            {
                {5, 5, 5}, {9, 9, 9}, {16, 9, 9}, {13, 13, 9}, {14, 20, 14}, {14, 14, 14}, {5, 5, 24}, {50, 15, 15},
                {40, 8, 8}, {20, 20, 50}, {15, 15, 35}, {48, 42, 12}, {52, 52, 52}, {36, 36, 36}, {25, 25, 25},
                {2, 30, 2},
            },
            {
                {54, 54, 54}, {45, 36, 0}, {20, 20, 40}, {30, 0, 40}, {5, 30, 5}, {36, 10, 0}, {5, 5, 35},
                {20, 0, 30}, {0, 15, 0}, {25, 0, 0}, {12, 0, 0}, {-15, -15, -15}, {3, 3, 20}, {0, 9, 0},
            },
        },
        scroll_picture,
        draw_picture,
        true,
    },
    {
        "NERVE CENTRE",
        {
            {
                {5, 5, 5}, {0, 10, 0}, {0, 20, 0}, {0, 30, 0}, {8, 8, 0}, {19, 19, 2}, {27, 27, 4}, {50, 15, 15},
                {40, 8, 8}, {20, 20, 50}, {15, 15, 35}, {48, 42, 12}, {52, 52, 52}, {36, 36, 36}, {25, 25, 25},
                {2, 30, 2},
            },
            {
                {54, 54, 54}, {45, 36, 0}, {20, 20, 40}, {30, 0, 40}, {5, 30, 5}, {36, 10, 0}, {5, 5, 35},
                {20, 0, 30}, {0, 15, 0}, {25, 5, 5}, {12, 3, 3}, {15, 15, 15}, {3, 3, 20}, {0, 9, 0},
            },
        },
        move_lattices,
        draw_lattices,
        false,
    },
};
// A stage added to STAGE_COUNT without a row here stops the build.
static_assert(std::size(stage_looks) == STAGE_COUNT);
