#include "display/cloud_drawing.h"

#include "display/effect_drawing.h"
#include "projectiles/clouds.h"
#include "sprites/sprite_sets.h"

#include <algorithm>
#include <iterator>

namespace {

// A shock ring grows as its life runs out.
int growing_frame(int life, int frames)
{
    return frames - 1 - std::clamp(life, 0, frames - 1);
}

int puff_frame(int value)
{
    return std::clamp(value, 0, EXPLODE_FRAMES - 1);
}

// Colour of a line cloud by how much of its life is left, k = 0..6.
int trail_colour(int k)
{
    const int colours[] = {177, 161, 161, 97, 97, 33, 33};
    return colours[k];
}

int bolt_colour(int power, int k)
{
    // Columns: k 0, k 1, k 2, k 3..4, k 5..6.
    const int colours[5][5] = {
        {177, 161, 161, 97, 33}, {177, 161, 97, 33, 17}, {225, 145, 145, 81, 33},
        {209, 113, 113, 49, 17}, {209, 129, 129, 65, 17},
    };
    const int column = k <= 2 ? k : k <= 4 ? 3 : 4;
    return colours[std::clamp(power, 1, 5) - 1][column];
}

void draw_bar(BITMAP* target, int px, int py, int half_width, int colour)
{
    rectfill(target, px - half_width, py - 5, px + half_width, py + 4, colour);
}

int wave_flare_colour(int width)
{
    return width >= 22 ? 33 : width >= 9 ? 81 : 145;
}

int wave_hit_flare_colour(int width)
{
    return width >= 20 ? 97 : width >= 10 ? 161 : 177;
}

// A thick bright ring at the size of the ring shot that thins and fades.
void draw_ring_flash(BITMAP* target, int px, int py, const Cloud& c)
{
    const int radius = c.variant / UNITS_PER_PIXEL;
    int inner = 33;
    int middle = 81;
    if (c.life < 11) {
        inner = 81;
        middle = 145;
    }
    if (c.life < 7)
        inner = 145;
    if (c.life > 10) {
        circle(target, px, py, radius + 2, 145);
        circle(target, px, py, radius - 2, 145);
    }
    if (c.life > 6) {
        circle(target, px, py, radius + 1, middle);
        circle(target, px, py, radius - 1, middle);
    }
    circle(target, px, py, radius, inner);
}

void draw_disc(BITMAP* target, int px, int py, const Cloud& c)
{
    struct DiscColours {
        int fill, outline;
    };
    const DiscColours colours[] = {{97, 33}, {81, 33}, {49, 17}};
    if (c.variant < 0 || c.variant > 2)
        return;
    circlefill(target, px, py, c.life, colours[c.variant].fill);
    circle(target, px, py, c.life, colours[c.variant].outline);
}

void draw_ring(BITMAP* target, int px, int py, const Cloud& c)
{
    draw_trans_square(target, shockwaves[c.variant][growing_frame(c.life, SHOCKWAVE_FRAMES)], px, py);
}

void draw_big_ring(BITMAP* target, int px, int py, const Cloud& c)
{
    draw_trans_square(target, large_shockwaves[c.variant][growing_frame(c.life, LARGE_SHOCKWAVE_FRAMES)], px, py);
}

void draw_thick_ring(BITMAP* target, int px, int py, const Cloud& c)
{
    draw_trans_centred(target, thick_shockwaves[c.variant][growing_frame(c.life, SHOCKWAVE_FRAMES)], px, py);
}

void draw_big_thick_ring(BITMAP* target, int px, int py, const Cloud& c)
{
    draw_trans_centred(target, large_thick_shockwaves[c.variant][growing_frame(c.life, LARGE_SHOCKWAVE_FRAMES)], px, py);
}

// Bursts and a streak's puffs take a frame a tick; drifts and smoke one in
// five ticks.
void draw_burst(BITMAP* target, int px, int py, const Cloud& c)
{
    draw_trans_centred(target, explode_rle[c.variant][puff_frame(c.life - 1)], px, py);
}

void draw_smoke(BITMAP* target, int px, int py, const Cloud& c)
{
    draw_trans_centred(target, explode_rle[c.variant][puff_frame(c.life / 5)], px, py);
}

void draw_green_ring(BITMAP* target, int px, int py, const Cloud& c)
{
    draw_trans_square(target, green_rings[std::min(c.life, GREEN_RING_COUNT - 1)], px, py);
}

void draw_trail(BITMAP* target, int px, int py, const Cloud& c)
{
    safe_line(target, px, py, c.x2 / UNITS_PER_PIXEL, c.y2 / UNITS_PER_PIXEL, trail_colour(std::min(c.life / 2, 6)));
}

void draw_bolt(BITMAP* target, int px, int py, const Cloud& c)
{
    safe_line(target, px, py, c.x2 / UNITS_PER_PIXEL, c.y2 / UNITS_PER_PIXEL,
              bolt_colour(c.variant, std::min(c.life / 2, 6)));
}

// The charge wave's bars and flares are as wide as their variant.
void draw_wave_bar(BITMAP* target, int px, int py, const Cloud& c)
{
    draw_bar(target, px, py, c.variant, 49);
}

void draw_wave_flare(BITMAP* target, int px, int py, const Cloud& c)
{
    draw_bar(target, px, py, c.variant, wave_flare_colour(c.variant));
}

void draw_wave_hit_flare(BITMAP* target, int px, int py, const Cloud& c)
{
    draw_bar(target, px, py, c.variant, wave_hit_flare_colour(c.variant));
}

void draw_wave_hit_bar(BITMAP* target, int px, int py, const Cloud& c)
{
    draw_bar(target, px, py, c.variant, 65);
}

// Fire and streaks show only through the puffs they lay.
void draw_nothing(BITMAP*, int, int, const Cloud&) {}

// Indexed by type number, beside the rows of `cloud_rows`.
constexpr CloudDrawing rows[] = {
    /* 0 CL_NONE */ {},
    /* 1 CL_RING */ {draw_ring},
    /* 2 CL_BURST */ {draw_burst},
    /* 3 CL_DRIFT */ {draw_smoke},
    /* 4 */ {},
    /* 5 CL_SMOKE */ {draw_smoke},
    /* 6 CL_TRAIL */ {draw_trail},
    /* 7 CL_BIG_RING */ {draw_big_ring},
    /* 8 CL_STREAK */ {draw_nothing},
    /* 9 CL_STREAK_PUFF */ {draw_burst},
    /* 10 CL_FIRE */ {draw_nothing},
    /* 11 CL_WAVE_BAR */ {draw_wave_bar},
    /* 12 CL_WAVE_FLARE */ {draw_wave_flare},
    /* 13 CL_WAVE_HIT_FLARE */ {draw_wave_hit_flare},
    /* 14 CL_WAVE_HIT_BAR */ {draw_wave_hit_bar},
    /* 15 CL_RING_FLASH */ {draw_ring_flash},
    /* 16 */ {},
    /* 17 CL_BOLT */ {draw_bolt},
    /* 18 CL_GREEN_RING */ {draw_green_ring},
    /* 19 CL_THICK_RING */ {draw_thick_ring},
    /* 20 CL_BIG_THICK_RING */ {draw_big_thick_ring},
    /* 21 CL_DISC */ {draw_disc},
};
static_assert(std::size(rows) == CLOUD_TYPE_COUNT, "one drawing row per cloud type number");

void draw_cloud(int side, const Cloud& c)
{
    const TranslucentMode translucent;
    cloud_drawings[c.type].draw(display[side], c.x / UNITS_PER_PIXEL, c.y / UNITS_PER_PIXEL, c);
}

} // namespace

const CloudDrawing (&cloud_drawings)[CLOUD_TYPE_COUNT] = rows;

void draw_clouds()
{
    for (int side = 0; side < SIDE_COUNT; side++)
        for (const Cloud& c : clouds[side])
            if (c.type != CL_NONE)
                draw_cloud(side, c);
}
