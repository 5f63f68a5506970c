#include "display/palette.h"

#include "display/retrace.h"

#include <algorithm>

PALETTE stage1_palette;
PALETTE stage2_palette;
COLOR_MAP tint_map;

namespace {

struct Rgb {
    int r, g, b;
};

// Base colours 1..16, 6-bit components.
const Rgb stage1_base[BASE_COLOUR_COUNT] = {
    {5, 5, 5}, {9, 9, 9}, {16, 9, 9}, {13, 13, 9}, {14, 20, 14}, {14, 14, 14}, {5, 5, 24}, {50, 15, 15},
    {40, 8, 8}, {20, 20, 50}, {15, 15, 35}, {48, 42, 12}, {52, 52, 52}, {36, 36, 36}, {25, 25, 25}, {2, 30, 2},
};
const Rgb stage2_base[BASE_COLOUR_COUNT] = {
    {5, 5, 5}, {0, 10, 0}, {0, 20, 0}, {0, 30, 0}, {8, 8, 0}, {19, 19, 2}, {27, 27, 4}, {50, 15, 15},
    {40, 8, 8}, {20, 20, 50}, {15, 15, 35}, {48, 42, 12}, {52, 52, 52}, {36, 36, 36}, {25, 25, 25}, {2, 30, 2},
};

// Each component of a tint is base / divisor + offset; stage 2 shifts a few
// tints with offsets of its own.
struct TintRule {
    Rgb divisor;
    Rgb offset_stage1;
    Rgb offset_stage2;
};

const TintRule tint_rules[TINT_COUNT] = {
    {{3, 3, 3}, {54, 54, 54}, {54, 54, 54}},       // near white
    {{4, 4, 4}, {45, 36, 0}, {45, 36, 0}},         // orange
    {{3, 3, 3}, {20, 20, 40}, {20, 20, 40}},       // pale blue
    {{2, 2, 2}, {30, 0, 40}, {30, 0, 40}},         // magenta
    {{3, 3, 3}, {5, 30, 5}, {5, 30, 5}},           // green
    {{2, 2, 2}, {36, 10, 0}, {36, 10, 0}},         // red-orange
    {{2, 2, 2}, {5, 5, 35}, {5, 5, 35}},           // blue
    {{2, 2, 2}, {20, 0, 30}, {20, 0, 30}},         // purple
    {{2, 2, 2}, {0, 15, 0}, {0, 15, 0}},           // dark green
    {{2, 2, 2}, {25, 0, 0}, {25, 5, 5}},           // red
    {{1, 1, 1}, {12, 0, 0}, {12, 3, 3}},           // warm
    {{1, 1, 1}, {-15, -15, -15}, {15, 15, 15}},    // darker; lighter on stage 2
    {{1, 1, 1}, {3, 3, 20}, {3, 3, 20}},           // bluish
    {{1, 1, 1}, {0, 9, 0}, {0, 9, 0}},             // greenish
};

int tinted(int component, int divisor, int offset)
{
    return std::clamp(component / divisor + offset, 0, 63);
}

} // namespace

void compute_stage_palette(int stage, PALETTE palette)
{
    const Rgb* base = stage == 1 ? stage1_base : stage2_base;
    for (int i = 0; i < PAL_SIZE; i++)
        palette[i] = RGB{0, 0, 0, 0};
    for (int c = 1; c <= BASE_COLOUR_COUNT; c++) {
        const Rgb& rgb = base[c - 1];
        palette[c] = RGB{static_cast<unsigned char>(rgb.r), static_cast<unsigned char>(rgb.g),
                         static_cast<unsigned char>(rgb.b), 0};
        for (int t = 1; t <= TINT_COUNT; t++) {
            const TintRule& rule = tint_rules[t - 1];
            const Rgb& offset = stage == 1 ? rule.offset_stage1 : rule.offset_stage2;
            palette[palette_index(t, c)] = RGB{
                static_cast<unsigned char>(tinted(rgb.r, rule.divisor.r, offset.r)),
                static_cast<unsigned char>(tinted(rgb.g, rule.divisor.g, offset.g)),
                static_cast<unsigned char>(tinted(rgb.b, rule.divisor.b, offset.b)), 0};
        }
    }
}

void compute_tint_map(COLOR_MAP* map)
{
    for (int s = 0; s < PAL_SIZE; s++) {
        for (int d = 0; d < PAL_SIZE; d++) {
            int result;
            if (d <= BASE_COLOUR_COUNT)
                result = s + d - 1;
            else if (tint_of(s) > tint_of(d))
                result = d;
            else
                result = s + (d - 1) % BASE_COLOUR_COUNT;
            map->data[s][d] = static_cast<unsigned char>(result & 0xff);
        }
    }
}

void build_palettes()
{
    compute_stage_palette(1, stage1_palette);
    compute_stage_palette(2, stage2_palette);
    wait_retrace();
    set_palette(stage1_palette);
    compute_tint_map(&tint_map);
    color_map = &tint_map;
}
