#include "display/player_bullet_drawing.h"

#include "core/angles.h"
#include "core/random.h"
#include "display/effect_drawing.h"
#include "projectiles/player_bullets.h"
#include "projectiles/seekers.h"
#include "sprites/sprite_sets.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int FIREBALL_SET = 2;
constexpr int BLAST_SET = 1;

const TrimmedSprite& fireball(int frame)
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
void draw_ring(const ShotPlace& at, const PlayerBullet& b)
{
    const int k = std::min(SHOT_TIMER - b.timer, RING_GROWTH_TICKS);
    const int ring = std::min(k * (shot_power(b) + 8) / 8, GREEN_RING_COUNT - 1);
    draw_trans_rle_sprite(at.target, green_rings[ring], at.px - ring, at.py - ring);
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
    const TrimmedSprite& outer = explode_rle[BLAST_SET][outer_frame];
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

void draw_aimed_shot(const ShotPlace& at, const PlayerBullet& b)
{
    draw_comet(at.target, at.px, at.py, shot_heading(b));
}

void draw_stream(const ShotPlace& at, const PlayerBullet&)
{
    draw_stream_shot(at.target, at.px, at.py);
}

void draw_blast_shot(const ShotPlace& at, const PlayerBullet& b)
{
    draw_blast(at.target, at.side, at.px, at.py, b.timer);
}

// Each of the five angled shots has its picture, leaning the way of the gun
// that fired it.
void draw_angled_shot(const ShotPlace& at, const PlayerBullet& b)
{
    RLE_SPRITE* const* sprites = leans_left(b) ? multi_pbullet_flip_rles : multi_pbullet_rles;
    draw_trans_rle_sprite(at.target, sprites[b.type - PB_ANGLED], at.px - 17, at.py - 10);
}

void draw_thin_shot(const ShotPlace& at, const PlayerBullet&)
{
    draw_trans_rle_sprite(at.target, pbullet_thin_rles[random_below(PBULLET_THIN_COUNT)], at.px - 3, at.py - 2);
}

// In the colouring of its power; any other power draws nothing.
void draw_heavy_shot(const ShotPlace& at, const PlayerBullet& b)
{
    const int power = shot_power(b);
    if (power >= 0 && power < PBULLET_COLOURINGS)
        draw_trans_rle_sprite(at.target, pbullet_rles[power][random_below(PBULLET_FRAMES)], at.px - 5, at.py - 4);
}

void draw_bomb(const ShotPlace& at, const PlayerBullet&)
{
    draw_trans_rle_sprite(at.target, green_rings[6], at.px - 6, at.py - 6);
}

// The charge wave shows only through the bars it leaves.
void draw_nothing(const ShotPlace&, const PlayerBullet&) {}

constexpr PlayerBulletDrawing angled_shot = {draw_angled_shot};

// Indexed by type number, beside the rows of `player_bullet_rows`.
constexpr PlayerBulletDrawing rows[] = {
    /* 0 PB_NONE */ {},
    /* 1 PB_THIN */ {draw_thin_shot},
    /* 2 PB_CHARGE */ {draw_nothing},
    /* 3 PB_HEAVY */ {draw_heavy_shot},
    /* 4 PB_ANGLED */ angled_shot,
    /* 5 */ angled_shot,
    /* 6 */ angled_shot,
    /* 7 */ angled_shot,
    /* 8 PB_ANGLED_LAST */ angled_shot,
    /* 9 PB_RING */ {draw_ring},
    /* 10 */ {},
    /* 11 PB_AIMED */ {draw_aimed_shot},
    /* 12 PB_STREAM */ {draw_stream},
    /* 13 PB_BOMB */ {draw_bomb},
    /* 14 PB_BLAST */ {draw_blast_shot},
};
static_assert(std::size(rows) == PLAYER_BULLET_TYPE_COUNT, "one drawing row per shot type number");

void draw_player_bullet(int side, const PlayerBullet& b)
{
    player_bullet_drawings[b.type].draw({display[side], side, b.x / UNITS_PER_PIXEL, b.y / UNITS_PER_PIXEL}, b);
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

const PlayerBulletDrawing (&player_bullet_drawings)[PLAYER_BULLET_TYPE_COUNT] = rows;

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
