#include "display/enemy_bullet_drawing.h"

#include "core/angles.h"
#include "core/random.h"
#include "display/effect_drawing.h"
#include "projectiles/enemy_bullets.h"
#include "sprites/sprite_sets.h"

#include <algorithm>
#include <iterator>

namespace {

// Core (the one hazard colour) to outer glow, by colour set.
struct BulletColours {
    int c0, c1, c2, c3;
};
const BulletColours orb_colours[EFFECT_COLOUR_SETS] = {{33, 97, 161, 177}, {33, 145, 145, 145}, {17, 49, 113, 209}};
const BulletColours glass_colours[EFFECT_COLOUR_SETS] = {{33, 97, 161, 177}, {33, 81, 145, 225}, {17, 49, 113, 209}};

// Discs of one orb size: the head and two trailing groups behind it.
struct OrbShape {
    int head[3];
    int near_distance;
    int near[3];
    int far_distance;
    int far[2];
    // The huge orb keeps its core at the head only.
    bool core_in_tail;
};
const OrbShape orb_shapes[] = {
    {{2, 3, 3}, 4, {1, 2, 2}, 8, {2, 1}, true},
    {{3, 4, 4}, 6, {1, 2, 2}, 10, {2, 1}, true},
    {{4, 5, 6}, 8, {2, 3, 3}, 12, {3, 2}, false},
};

void draw_orb(const BulletPlace& at, const OrbShape& shape, const BulletColours& c)
{
    at.disc(shape.head[0] + random_below(2), c.c0);
    at.disc(shape.head[1] + random_below(2), c.c1);
    at.disc(shape.head[2] + random_below(3), c.c3);
    const int near_colours[2][3] = {{c.c0, c.c1, c.c3}, {c.c1, c.c2, c.c3}};
    const int far_colours[2][2] = {{c.c1, c.c3}, {c.c2, c.c3}};
    const int tail = shape.core_in_tail ? 0 : 1;
    for (int i = 0; i < 3; i++)
        at.disc_behind(shape.near_distance, shape.near[i] + random_below(3), near_colours[tail][i]);
    for (int i = 0; i < 2; i++)
        at.disc_behind(shape.far_distance, shape.far[i] + random_below(2), far_colours[tail][i]);
}

void draw_spinner(const BulletPlace& at, const EnemyBullet& b)
{
    const BulletColours& c = glass_colours[b.colour];
    at.disc(1 + random_below(3), c.c0);
    at.disc(2 + random_below(3), c.c1);
    at.disc(4 + random_below(2), c.c3);
    // Two satellites on an ellipse five pixels wide and four high.
    for (int turn : {0, ANGLE_HALF_TURN}) {
        const int sx = at.px - angle_x(at.angle + turn, 5);
        const int sy = at.py - angle_y(at.angle + turn, 4);
        const int core = 1 + random_below(2);
        circlefill(at.target, sx, sy, core, c.c0);
        const int glow = 2 + random_below(2);
        circlefill(at.target, sx, sy, glow, c.c1);
    }
}

void draw_explosion_frame(const BulletPlace& at, int colour_set, int frame)
{
    draw_trans_centred(at.target, explode_rle[colour_set][std::clamp(frame, 0, EXPLODE_FRAMES - 1)], at.px, at.py);
}

// The beam reaches one 50-pixel step beyond the farthest of its test points
// inside the playfield; 0 when none is inside.
int beam_length(const BulletPlace& at)
{
    for (int length = 500; length >= 50; length -= 50) {
        const int ex = at.px + angle_x(at.angle, length);
        const int ey = at.py + angle_y(at.angle, length);
        if (ex > -5 && ex < 330 && ey > -5 && ey < 490)
            return length + 50;
    }
    return 0;
}

void beam_band(const BulletPlace& at, int length, int half_width, int colour)
{
    const int ex = at.px + angle_x(at.angle, length);
    const int ey = at.py + angle_y(at.angle, length);
    const int lx = angle_x(at.angle + 256, half_width);
    const int ly = angle_y(at.angle + 256, half_width);
    const int rx = angle_x(at.angle - 256, half_width);
    const int ry = angle_y(at.angle - 256, half_width);
    draw_quad(at.side, at.px + lx, at.py + ly, at.px + rx, at.py + ry, ex + rx, ey + ry, ex + lx, ey + ly, colour);
}

// A beam warms up as a widening harmless glow, carries its hazard core below
// phase 150 and fades harmlessly over its last 30 phase steps.
void draw_beam(const BulletPlace& at, const EnemyBullet& b)
{
    const int length = beam_length(at);
    if (length == 0)
        return;
    const int phase = b.colour;
    const BulletColours& c = glass_colours[b.age];

    int frame = 12 + random_below(4);
    if (phase > 240)
        frame = (300 - phase) / 7 + 2 + random_below(4);
    if (phase < 30)
        frame = phase / 4 + 2 + random_below(4);
    draw_explosion_frame(at, b.age, frame);

    if (phase < 30) {
        const int colour = phase >= 27 ? c.c1 : phase >= 19 ? c.c2 : c.c3;
        beam_band(at, length, std::min(phase / 5, 6), colour);
        return;
    }
    beam_band(at, length, std::min((300 - phase) / 15 + 2, 7), c.c3);
    if (phase < 240)
        beam_band(at, length, std::min((240 - phase) / 15 + 2, 7), c.c3);
    if (phase < 210)
        beam_band(at, length, std::min((210 - phase) / 15 + 2, 6), c.c2);
    if (phase < 180) {
        const int flicker = random_below(2);
        beam_band(at, length, std::min((180 - phase) / 15 + 2, 5) + flicker, c.c1);
    }
    if (phase < BEAM_FIRING_PHASE)
        beam_band(at, length, std::min((BEAM_FIRING_PHASE - phase) / 15 + 2, 3), c.c0);
}

constexpr int GLASS_GROWN_AGE = 21;

// The look of a glass bullet's kind: its shape while it grows in from a
// speck, once grown, and whether it flies straight from where it was
// fired, which draws its flash's line from behind it for longer.
struct GlassLooks {
    // At size `s` in one colour.
    void (*growing)(const BulletPlace& at, int s, int colour);
    void (*grown)(const BulletPlace& at, const EnemyBullet& b, const BulletColours& c);
    bool straight;
};

void growing_triangle(const BulletPlace& at, int s, int colour)
{
    const int a = at.angle;
    triangle(at.target, at.px + angle_x(a, s), at.py + angle_y(a, s), at.px + angle_x(a + 384, s),
             at.py + angle_y(a + 384, s), at.px + angle_x(a - 384, s), at.py + angle_y(a - 384, s), colour);
}

void growing_diamond(const BulletPlace& at, int s, int colour)
{
    const int a = at.angle;
    const int t = s / 2 + 1;
    draw_quad(at.side, at.px + angle_x(a, s), at.py + angle_y(a, s), at.px + angle_x(a + 256, t),
              at.py + angle_y(a + 256, t), at.px - angle_x(a, s), at.py - angle_y(a, s), at.px + angle_x(a - 256, t),
              at.py + angle_y(a - 256, t), colour);
}

void growing_disc(const BulletPlace& at, int s, int colour)
{
    at.disc(s, colour);
}

// One prepared frame of the bullet's turn, from the glass sprites of SHAPE.
template <int SHAPE>
void grown_sprite(const BulletPlace& at, const EnemyBullet& b, const BulletColours&)
{
    const TrimmedSprite& sprite = glass_bullets[SHAPE][b.colour][b.frame];
    draw_trans_rle_sprite(at.target, sprite.sprite, at.px - sprite.x, at.py - sprite.y);
}

void grown_ball(const BulletPlace& at, const EnemyBullet&, const BulletColours& c)
{
    at.disc(1, c.c0);
    at.disc(5, c.c1);
    circle(at.target, at.px, at.py, 4, c.c0);
}

constexpr GlassLooks arrow_looks = {growing_triangle, grown_sprite<GLASS_TRIANGLE>, true};
constexpr GlassLooks dart_looks = {growing_diamond, grown_sprite<GLASS_DART>, false};
constexpr GlassLooks star_looks = {growing_diamond, grown_sprite<GLASS_STAR>, false};
constexpr GlassLooks ball_looks = {growing_disc, grown_ball, true};

// A glass bullet grows in from a harmless speck; it reaches its hazard
// colour at age 18.
void draw_growing_glass(const BulletPlace& at, const EnemyBullet& b, const BulletColours& c, const GlassLooks& looks)
{
    const int s = b.age / 3;
    const int colours[] = {c.c3, c.c2, c.c1, c.c0};
    looks.growing(at, s, colours[s / 2]);
}

// For its first ticks a glass bullet is joined to the point it was fired
// from by a fading line, with a flash at that point.
void draw_muzzle_flash(const BulletPlace& at, const EnemyBullet& b, const BulletColours& c, bool straight)
{
    const int flash_ticks = straight ? 90 : 60;
    if (b.age >= flash_ticks)
        return;
    const int sx = b.x_start / UNITS_PER_PIXEL;
    const int sy = b.y_start / UNITS_PER_PIXEL;
    if (straight) {
        const int colour = b.age <= 71 ? c.c1 : b.age <= 80 ? c.c2 : c.c3;
        safe_line(at.target, at.px - angle_x(at.angle, 5), at.py - angle_y(at.angle, 5), sx, sy, colour);
    } else {
        const int colour = b.age > 55 ? c.c3 : b.age > 50 ? c.c2 : c.c1;
        safe_line(at.target, at.px, at.py, sx, sy, colour);
    }
    const int q = 90 - b.age;
    circlefill(at.target, sx, sy, q / 20, c.c2);
    circlefill(at.target, sx, sy, q / 30, c.c1);
    circle(at.target, sx, sy, q / 25, c.c1);
}

template <const GlassLooks& LOOKS>
void draw_glass(const BulletPlace& at, const EnemyBullet& b)
{
    const BulletColours& c = glass_colours[b.colour];
    if (b.age < GLASS_GROWN_AGE)
        draw_growing_glass(at, b, c, LOOKS);
    else
        LOOKS.grown(at, b, c);
    draw_muzzle_flash(at, b, c, LOOKS.straight);
}

// The orb of size SIZE, from the smallest, 0.
template <int SIZE>
void draw_orb_of_size(const BulletPlace& at, const EnemyBullet& b)
{
    draw_orb(at, orb_shapes[SIZE], orb_colours[b.colour]);
}

void draw_fireball(const BulletPlace& at, const EnemyBullet& b)
{
    draw_explosion_frame(at, b.colour, 8 + random_below(4));
}

void draw_ember(const BulletPlace& at, const EnemyBullet& b)
{
    draw_explosion_frame(at, b.colour, 5 + random_below(3));
}

// Indexed by type number, beside the rows of `enemy_bullet_rows`.
constexpr EnemyBulletDrawing rows[] = {
    /* 0 EB_NONE */ {},
    /* 1 */ {},
    /* 2 EB_ORB */ {draw_orb_of_size<0>},
    /* 3 EB_SPINNER */ {draw_spinner},
    /* 4 EB_FIREBALL */ {draw_fireball},
    /* 5 EB_EMBER */ {draw_ember},
    /* 6 EB_ORB_LARGE */ {draw_orb_of_size<1>},
    /* 7 EB_ORB_HUGE */ {draw_orb_of_size<2>},
    /* 8 EB_BEAM */ {draw_beam},
    /* 9 EB_ARROW */ {draw_glass<arrow_looks>},
    /* 10 EB_DART */ {draw_glass<dart_looks>},
    /* 11 EB_STAR */ {draw_glass<star_looks>},
    /* 12 EB_BALL */ {draw_glass<ball_looks>},
};
static_assert(std::size(rows) == ENEMY_BULLET_TYPE_COUNT, "one drawing row per enemy bullet type number");

void draw_bullet(int side, const EnemyBullet& b)
{
    const BulletPlace at{display[side], side, b.x / UNITS_PER_PIXEL, b.y / UNITS_PER_PIXEL, b.angle};
    const TranslucentMode translucent;
    enemy_bullet_drawings[b.type].draw(at, b);
}

} // namespace

const EnemyBulletDrawing (&enemy_bullet_drawings)[ENEMY_BULLET_TYPE_COUNT] = rows;

void draw_enemy_bullets()
{
    for (int side = 0; side < SIDE_COUNT; side++)
        for (const EnemyBullet& b : enemy_bullets[side])
            if (b.type != EB_NONE)
                draw_bullet(side, b);
}
