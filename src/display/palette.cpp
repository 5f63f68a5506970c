/*
 * Builds each stage's palette from its base colours and tint offsets. It also builds the colour
 * map that translucent drawing uses to combine indices. build_palettes fills every stage palette,
 * shows the first stage's and installs tint_map. select_stage_palette later switches to the
 * current stage's palette.
 */
#include "display/palette.h"

#include "display/playfield.h"
#include "display/retrace.h"
#include "display/stage_looks.h"

#include <algorithm>

PALETTE stage_palettes[STAGE_COUNT];
COLOR_MAP tint_map;

namespace {

// Each component of a tint is base / divisor + offset, the offsets a
// stage's own.
const Rgb tint_divisors[TINT_COUNT] = {
    {3, 3, 3}, // near white
    {4, 4, 4}, // orange
    {3, 3, 3}, // pale blue
    {2, 2, 2}, // magenta
    {3, 3, 3}, // green
    {2, 2, 2}, // red-orange
    {2, 2, 2}, // blue
    {2, 2, 2}, // purple
    {2, 2, 2}, // dark green
    {2, 2, 2}, // red
    {1, 1, 1}, // warm
    {1, 1, 1}, // darker or lighter
    {1, 1, 1}, // bluish
    {1, 1, 1}, // greenish
};

int tinted(int component, int divisor, int offset)
{
    // Keeps each component within Allegro's 0..63 range. For example, 40 with divisor 3 and offset
    // 5 gives 18, and any sum below zero becomes 0.
    return std::clamp(component / divisor + offset, 0, 63);
}

} // namespace

void compute_stage_palette(int stage, PALETTE palette)
{
    const StageColours& colours = looks_of_stage(stage).colours;
    // Zeroing everything first leaves index 0 and all indices past the laid-out tints black.
    for (int i = 0; i < PAL_SIZE; i++)
        palette[i] = RGB{0, 0, 0, 0};
    for (int c = 1; c <= BASE_COLOUR_COUNT; c++) {
        const Rgb& rgb = colours.base[c - 1];
        palette[c] = RGB{static_cast<unsigned char>(rgb.r), static_cast<unsigned char>(rgb.g),
                         static_cast<unsigned char>(rgb.b), 0};
        for (int t = 1; t <= TINT_COUNT; t++) {
            const Rgb& divisor = tint_divisors[t - 1];
            const Rgb& offset = colours.tint_offset[t - 1];
            // For example, tint 2 of base colour 5 lands at 16*2+5 = 37, inside the hazard range.
            palette[palette_index(t, c)] = RGB{static_cast<unsigned char>(tinted(rgb.r, divisor.r, offset.r)),
                                               static_cast<unsigned char>(tinted(rgb.g, divisor.g, offset.g)),
                                               static_cast<unsigned char>(tinted(rgb.b, divisor.b, offset.b)), 0};
        }
    }
}

void compute_tint_map(COLOR_MAP* map)
{
    // In Allegro's convention, s is the colour being drawn and d the one already there.
    for (int s = 0; s < PAL_SIZE; s++) {
        for (int d = 0; d < PAL_SIZE; d++) {
            int result;
            // Over black or a base colour, the drawn colour shifts by d-1: s=33 over d=5 gives 37.
            // Over a tinted pixel, a lower tint leaves d unchanged. Otherwise s takes d's base
            // colour: s=17 over d=52 gives 17+3=20.
            if (d <= BASE_COLOUR_COUNT)
                result = s + d - 1;
            else if (tint_of(s) > tint_of(d))
                result = d;
            else
                result = s + (d - 1) % BASE_COLOUR_COUNT;
            // The mask wraps any sum above 255 back into 0..255.
            map->data[s][d] = static_cast<unsigned char>(result & 0xff);
        }
    }
}

void build_palettes()
{
    for (int stage = FIRST_STAGE; stage <= LAST_STAGE; stage++)
        compute_stage_palette(stage, stage_palettes[stage_row(stage)]);
    // Changing the palette during the retrace means no frame is drawn with half the old colours.
    wait_retrace();
    set_palette(stage_palettes[stage_row(FIRST_STAGE)]);
    compute_tint_map(&tint_map);
    // Only set once the map is filled, since translucent drawing reads color_map from then on.
    color_map = &tint_map;
}

void select_stage_palette()
{
    wait_retrace();
    // The screen is only cleared when a display is open to clear.
    if (display_open())
        clear_to_color(screen, 0);
    set_palette(stage_palettes[stage_row(game.stage)]);
}
