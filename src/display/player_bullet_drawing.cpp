#include "display/player_bullet_drawing.h"

#include "core/angles.h"
#include "core/random.h"
#include "display/effect_drawing.h"
#include "projectiles/player_bullets.h"
#include "projectiles/seekers.h"
#include "sprites/sprite_sets.h"

#include <algorithm>

namespace {

constexpr int FIREBALL_SET = 2;
constexpr int BLAST_SET = 1;

const rle_struct& fireball(int frame)
{
    return explode_rle[FIREBALL_SET][frame];
}

// Three fireballs, shrinking behind the shot along its direction.
void draw_comet(BITMAP* target, int px, int py, int angle)
{
    const int head = 3 + random_below(4);
    draw_trans_centred(target, fireball(head), px, py);
    const int middle = 2 + random_below(4);
    draw_trans_centred(target, fireball(middle), px - angle_x(angle, 6), py - angle_y(angle, 6));
    const int tail = 1 + random_below(4);
    draw_trans_centred(target, fireball(tail), px - angle_x(angle, 12), py - angle_y(angle, 12));
}

// A short column of three fireballs, the smallest lowest.
void draw_stream_shot(BITMAP* target, int px, int py)
{
    const int top = 4 + random_below(4);
    draw_trans_centred(target, fireball(top), px, py);
    const int middle = 3 + random_below(4);
    draw_trans_centred(target, fireball(middle), px, py + 8);
    const int bottom = 2 + random_below(4);
    draw_trans_centred(target, fireball(bottom), px, py + 16);
}

// The ring grows with its first 20 ticks to the size its power gives.
void draw_ring(BITMAP* target, int px, int py, const PlayerBullet& b)
{
    const int k = std::min(SHOT_TIMER - b.timer, RING_GROWTH_TICKS);
    const int ring = std::min(k * (b.param + 8) / 8, GREEN_RING_COUNT - 1);
    draw_trans_rle_sprite(target, green_rings[ring], px - ring, py - ring);
}

void draw_blast_frame(BITMAP* target, int frame, int u, int v)
{
    draw_trans_centred(target, explode_rle[BLAST_SET][frame], u, v);
}

// Two rings of fireballs turning opposite ways around a bright centre, all
// shrinking over the blast's last ticks; mirrored between the playfields.
void draw_blast(BITMAP* target, int side, int px, int py, int timer)
{
    const int radius = timer < 10 ? timer + 1 : 10;
    int a = timer * 25;
    if (side == 1)
        a = ANGLE_FULL_TURN - (a & ANGLE_MASK);

    const int inner_frame = std::min(4 + random_below(3), radius);
    for (int i = 0; i < 4; i++)
        draw_blast_frame(target, inner_frame, px + angle_x(i * 256 + a, radius), py + angle_y(i * 256 + a, radius));

    const int centre_frame = std::max(radius - random_below(3), 1);
    draw_blast_frame(target, centre_frame, px, py);

    const int a2 = ANGLE_FULL_TURN - (a & ANGLE_MASK);
    const int outer_radius = std::max(2 * radius - 3, 0);
    const int outer_frame = std::min(3 + random_below(3), outer_radius + 1);
    const int lag = side == 0 ? -64 : 64;
    const rle_struct& outer = explode_rle[BLAST_SET][outer_frame];
    // Six steps of a quarter turn: the last two land on the first two.
    for (int i = 0; i < 6; i++) {
        const int angle = i * 256 + a2;
        draw_blast_frame(target, outer_frame, px + angle_x(angle, outer_radius), py + angle_y(angle, outer_radius));
        if (outer_frame >= 2) {
            // A smaller fireball trails each, placed as the larger one is.
            const int u = px + angle_x(angle + lag, outer_radius);
            const int v = py + angle_y(angle + lag, outer_radius);
            draw_trans_rle_sprite(target, explode_rle[BLAST_SET][outer_frame - 2].sprite, u - outer.x, v - outer.x);
        }
    }
}

void draw_player_bullet(int side, const PlayerBullet& b)
{
    BITMAP* target = display[side];
    const int px = b.x / UNITS_PER_PIXEL;
    const int py = b.y / UNITS_PER_PIXEL;
    if (is_angled_shot(b.type)) {
        RLE_SPRITE* const* sprites = b.param == 0 ? multi_pbullet_rles : multi_pbullet_flip_rles;
        draw_trans_rle_sprite(target, sprites[b.type - PB_ANGLED], px - 17, py - 10);
        return;
    }
    switch (b.type) {
    case PB_THIN:
        draw_trans_rle_sprite(target, pbullet_thin_rles[random_below(PBULLET_THIN_COUNT)], px - 3, py - 2);
        break;
    case PB_HEAVY:
        if (b.param >= 0 && b.param < PBULLET_COLOURINGS)
            draw_trans_rle_sprite(target, pbullet_rles[b.param][random_below(PBULLET_FRAMES)], px - 5, py - 4);
        break;
    case PB_RING:
        draw_ring(target, px, py, b);
        break;
    case PB_AIMED:
        draw_comet(target, px, py, b.param);
        break;
    case PB_STREAM:
        draw_stream_shot(target, px, py);
        break;
    case PB_BOMB:
        draw_trans_rle_sprite(target, green_rings[6], px - 6, py - 6);
        break;
    case PB_BLAST:
        draw_blast(target, side, px, py, b.timer);
        break;
    // The charge wave shows only through the bars it leaves.
    case PB_NONE:
    case PB_CHARGE:
    case PB_ANGLED:
    case PB_ANGLED_LAST:
        break;
    }
}

// A bright core in a wider glow.
void draw_seeker(int side, const Seeker& s)
{
    BITMAP* target = display[side];
    const int px = s.x / UNITS_PER_PIXEL;
    const int py = s.y / UNITS_PER_PIXEL;
    const int core = 1 + random_below(2);
    circlefill(target, px, py, core, 33);
    const int glow = 3 + random_below(2);
    circlefill(target, px, py, glow, 97);
}

} // namespace

void draw_player_bullets()
{
    const TranslucentMode translucent;
    for (int side = 0; side < SIDE_COUNT; side++)
        for (const PlayerBullet& b : player_bullets[side])
            if (b.type != PB_NONE)
                draw_player_bullet(side, b);
    for (int side = 0; side < SIDE_COUNT; side++)
        for (const Seeker& s : seekers[side])
            if (s.active)
                draw_seeker(side, s);
}
