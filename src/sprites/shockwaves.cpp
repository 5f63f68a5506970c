#include "sprites/check_pattern.h"
#include "sprites/sprite_ops.h"
#include "sprites/sprite_preparation.h"
#include "sprites/sprite_sets.h"

#include <algorithm>

RLE_SPRITE* shockwaves[EFFECT_COLOUR_SETS][SHOCKWAVE_FRAMES];
RLE_SPRITE* large_shockwaves[EFFECT_COLOUR_SETS][LARGE_SHOCKWAVE_FRAMES];
TrimmedSprite thick_shockwaves[EFFECT_COLOUR_SETS][SHOCKWAVE_FRAMES];
TrimmedSprite large_thick_shockwaves[EFFECT_COLOUR_SETS][LARGE_SHOCKWAVE_FRAMES];

namespace {

// The four shades of a thin shockwave, from the innermost ring's out.
struct RingShades {
    int f, g, h, l;
};

// One ring of a thin shockwave in frame j: outer radius j + outer_base,
// inner radius 2j + inner_base, drawn while j < until with a dithered band
// that narrows as the ring runs out.
struct RingStep {
    int outer_base;
    int inner_base;
    int until;
    int RingShades::*shade;
};

constexpr int MAX_BAND = 12;
constexpr int RING_STEPS = 4;

struct ThinShockwave {
    int frame_count;
    int base_side;  // frame j is a square of side 2j + base_side
    RingShades shades[EFFECT_COLOUR_SETS];
    RingStep rings[RING_STEPS];
    const char* work_label;
    const char* target_label;
};

const ThinShockwave small_shockwave = {
    SHOCKWAVE_FRAMES,
    41,
    {{33, 97, 161, 177}, {33, 81, 145, 225}, {17, 49, 113, 209}},
    {{20, 0, 20, &RingShades::l}, {20, 3, 17, &RingShades::h}, {20, 6, 14, &RingShades::g},
     {19, 9, 10, &RingShades::f}},
    "shock temp1",
    "shock temp2",
};

// Its rings are all gone after frame 29, so frames 30-49 are empty.
const ThinShockwave large_shockwave = {
    LARGE_SHOCKWAVE_FRAMES,
    101,
    {{33, 97, 161, 177}, {33, 81, 145, 225}, {49, 113, 209, 209}},
    {{50, 20, 30, &RingShades::l}, {50, 23, 27, &RingShades::h}, {50, 26, 24, &RingShades::g},
     {49, 29, 20, &RingShades::f}},
    "L shock temp1",
    "L shock temp2",
};

// Rim and fill of the thick shockwaves.
struct ThickShades {
    int rim, fill;
};

const ThickShades thick_shades[EFFECT_COLOUR_SETS] = {{33, 97}, {33, 81}, {17, 49}};

// A solid ring from r to R around the centre of `work`, with a checkerboard
// band from r - band to r, laid over `target`.
void shock_ring(BITMAP* target, BITMAP* work, BITMAP* pattern, int outer, int inner, int colour, int band,
                int phase)
{
    const int c = work->w / 2;
    clear_to_color(work, 0);
    circlefill(work, c, c, outer, colour);
    circlefill(work, c, c, inner, 0);
    checkered_mode(pattern, phase);
    circlefill(work, c, c, inner, colour);
    circlefill(work, c, c, inner - band, 0);
    solid_mode();
    draw_sprite(target, work, 0, 0);
}

void prepare_thin_shockwave(const ThinShockwave& wave, RLE_SPRITE** sets, int frames_per_set)
{
    BITMAP* pattern = new_check_pattern("shock check pattern");
    for (int s = 0; s < EFFECT_COLOUR_SETS; s++) {
        for (int j = 0; j < wave.frame_count; j++) {
            const int side = 2 * j + wave.base_side;
            BITMAP* work = new_bitmap(side, side, wave.work_label);
            BITMAP* target = new_bitmap(side, side, wave.target_label);
            clear_to_color(target, 0);
            for (const RingStep& ring : wave.rings) {
                if (j >= ring.until)
                    continue;
                shock_ring(target, work, pattern, j + ring.outer_base, 2 * j + ring.inner_base,
                           wave.shades[s].*ring.shade, std::min(ring.until - j, MAX_BAND), j % 4);
            }
            sets[s * frames_per_set + j] = encode_rle_sprite(target, wave.target_label);
            destroy_bitmap(work);
            destroy_bitmap(target);
        }
    }
    destroy_bitmap(pattern);
}

// A thick ring whose rims are circles in the rim colour; `inner` may exceed
// `outer`, which leaves only the inner rim.
void thick_ring(BITMAP* work, int outer, int inner, const ThickShades& shades)
{
    const int c = work->w / 2;
    clear_to_color(work, 0);
    circlefill(work, c, c, outer, shades.fill);
    circle(work, c, c, outer, shades.rim);
    circlefill(work, c, c, inner, 0);
    circle(work, c, c, inner, shades.rim);
}

} // namespace

void prepare_shockwaves()
{
    prepare_thin_shockwave(small_shockwave, &shockwaves[0][0], SHOCKWAVE_FRAMES);
}

void prepare_large_shockwaves()
{
    prepare_thin_shockwave(large_shockwave, &large_shockwaves[0][0], LARGE_SHOCKWAVE_FRAMES);
}

// The ring's hole grows twice as fast as its edge, so it thins to nothing.
void prepare_thick_shockwaves()
{
    BITMAP* work = new_bitmap(90, 90, "prepare_thick_shockwaves tmp bitmap");
    for (int s = 0; s < EFFECT_COLOUR_SETS; s++) {
        int inner = 1;
        int outer = 30;
        for (int j = 0; j < SHOCKWAVE_FRAMES; j++) {
            inner += 2;
            if (j % 2 == 0)
                outer++;
            thick_ring(work, outer, inner, thick_shades[s]);
            new_trimmed_sprite(work, "thick_shockwaves rle", thick_shockwaves[s], j);
        }
    }
    destroy_bitmap(work);
}

// The large ring grows from the start; its hole only opens after frame 10.
void prepare_large_thick_shockwaves()
{
    constexpr int HOLD_FRAMES = 10;
    constexpr int OUTER_BASE = 31;
    BITMAP* work = new_bitmap(200, 200, "prepare_large_thick_shockwaves tmp bitmap");
    for (int s = 0; s < EFFECT_COLOUR_SETS; s++) {
        int inner = 1;
        for (int j = 0; j < LARGE_SHOCKWAVE_FRAMES; j++) {
            if (j > HOLD_FRAMES)
                inner += 2;
            thick_ring(work, j + OUTER_BASE, inner, thick_shades[s]);
            new_trimmed_sprite(work, "large_thick_shockwaves rle", large_thick_shockwaves[s], j);
        }
    }
    destroy_bitmap(work);
}
