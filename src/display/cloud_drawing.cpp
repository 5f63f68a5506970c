#include "display/cloud_drawing.h"

#include "display/effect_drawing.h"
#include "projectiles/clouds.h"
#include "sprites/sprite_sets.h"

#include <algorithm>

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

void draw_wave_bar(BITMAP* target, int px, int py, int half_width, int colour)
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

void draw_cloud(int side, const Cloud& c)
{
    BITMAP* target = display[side];
    const int px = c.x / UNITS_PER_PIXEL;
    const int py = c.y / UNITS_PER_PIXEL;
    const TranslucentMode translucent;
    switch (c.type) {
    case CL_RING:
        draw_trans_square(target, shockwaves[c.variant][growing_frame(c.life, SHOCKWAVE_FRAMES)], px, py);
        break;
    case CL_BIG_RING:
        draw_trans_square(target, large_shockwaves[c.variant][growing_frame(c.life, LARGE_SHOCKWAVE_FRAMES)], px,
                          py);
        break;
    case CL_THICK_RING:
        draw_trans_centred(target, thick_shockwaves[c.variant][growing_frame(c.life, SHOCKWAVE_FRAMES)], px, py);
        break;
    case CL_BIG_THICK_RING:
        draw_trans_centred(target, large_thick_shockwaves[c.variant][growing_frame(c.life, LARGE_SHOCKWAVE_FRAMES)], px,
                           py);
        break;
    case CL_BURST:
    case CL_STREAK_PUFF:
        draw_trans_centred(target, explode_rle[c.variant][puff_frame(c.life - 1)], px, py);
        break;
    case CL_DRIFT:
    case CL_SMOKE:
        draw_trans_centred(target, explode_rle[c.variant][puff_frame(c.life / 5)], px, py);
        break;
    case CL_GREEN_RING:
        draw_trans_square(target, green_rings[std::min(c.life, GREEN_RING_COUNT - 1)], px, py);
        break;
    case CL_TRAIL:
        safe_line(target, px, py, c.x2 / UNITS_PER_PIXEL, c.y2 / UNITS_PER_PIXEL,
                  trail_colour(std::min(c.life / 2, 6)));
        break;
    case CL_BOLT:
        safe_line(target, px, py, c.x2 / UNITS_PER_PIXEL, c.y2 / UNITS_PER_PIXEL,
                  bolt_colour(c.variant, std::min(c.life / 2, 6)));
        break;
    case CL_WAVE_BAR:
        draw_wave_bar(target, px, py, c.variant, 49);
        break;
    case CL_WAVE_FLARE:
        draw_wave_bar(target, px, py, c.variant, wave_flare_colour(c.variant));
        break;
    case CL_WAVE_HIT_FLARE:
        draw_wave_bar(target, px, py, c.variant, wave_hit_flare_colour(c.variant));
        break;
    case CL_WAVE_HIT_BAR:
        draw_wave_bar(target, px, py, c.variant, 65);
        break;
    case CL_RING_FLASH:
        draw_ring_flash(target, px, py, c);
        break;
    case CL_DISC:
        draw_disc(target, px, py, c);
        break;
    // Fire and streaks show only through the puffs they lay.
    case CL_NONE:
    case CL_STREAK:
    case CL_FIRE:
        break;
    }
}

} // namespace

void draw_clouds()
{
    for (int side = 0; side < SIDE_COUNT; side++)
        for (const Cloud& c : clouds[side])
            if (c.type != CL_NONE)
                draw_cloud(side, c);
}
