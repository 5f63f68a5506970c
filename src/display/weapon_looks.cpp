#include "display/weapon_looks.h"

#include "core/angles.h"
#include "core/random.h"
#include "display/effect_drawing.h"
#include "sprites/sprite_sets.h"

#include <algorithm>
#include <iterator>

namespace {

// The explosion frame `frame` of colour set `set`, centred on (u, v).
void spark(BITMAP* target, int set, int frame, int u, int v)
{
    draw_trans_centred(target, explode_rle[set][frame], u, v);
}

// Twin cannon and heavy shot: a triangle of sparks spinning one way around
// a smaller one spinning the other.
void draw_twin_emblem(BITMAP* target, int px, int py, int side, const CapsulePhase& phase)
{
    const int s = phase.spin[side];
    const int frame = 3 + random_below(3);
    for (int i = 0; i < 3; i++) {
        const int a = i * ANGLE_THIRD_TURN + s;
        spark(target, 0, frame, px + angle_x(a, 12), py + angle_y(a, 12));
    }
    for (int i = 0; i < 3; i++) {
        const int a = ANGLE_FULL_TURN - (i * ANGLE_THIRD_TURN + s);
        spark(target, 0, frame, px + angle_x(a, 6), py + angle_y(a, 6));
    }
}

// A ring that grows from the centre over 16 ticks, a filled disc while
// small and an outline that brightens as it widens.
void draw_pulse_ring(BITMAP* target, int px, int py, int p)
{
    constexpr int colours[] = {17, 49, 113, 209};
    constexpr int LAST_COLOUR = 3;
    const int fill = std::max(p - 6, 1);
    const int outline = p >= 12 ? p - 12 : 0;
    if (fill <= LAST_COLOUR)
        circlefill(target, px, py, p, colours[fill]);
    if (outline <= LAST_COLOUR)
        circle(target, px, py, p, colours[outline]);
}

// Beam and lightning: two pulse rings half a cycle apart.
void draw_pulse_emblem(BITMAP* target, int px, int py, int, const CapsulePhase& phase)
{
    draw_pulse_ring(target, px, py, phase.pulse1);
    draw_pulse_ring(target, px, py, phase.pulse2);
}

// Ring gun and bomb: three small rings orbiting a large one along its rim.
void draw_ring_emblem(BITMAP* target, int px, int py, int side, const CapsulePhase& phase)
{
    const int s = phase.spin[side];
    const int big = 10 + random_below(3);
    draw_trans_square(target, green_rings[big], px, py);
    const int small = 5 + random_below(3);
    for (int i = 0; i < 3; i++)
        draw_trans_square(target, green_rings[small], px + angle_x(i * ANGLE_THIRD_TURN + s, big),
                          py + angle_y(i * ANGLE_THIRD_TURN + s, big));
}

// Aimed shots and stream: two rings of six sparks shrinking towards the
// centre, turning opposite ways.
void draw_closing_sparks(BITMAP* target, int px, int py, int side, const CapsulePhase& phase)
{
    const int s = phase.spin[side];
    const int q1 = CAPSULE_PULSE_TICKS - phase.pulse1;
    const int q2 = CAPSULE_PULSE_TICKS - phase.pulse2;
    const int frame1 = std::max(3 + random_below(3) - q1 / 5, 1);
    for (int i = 0; i < 6; i++) {
        const int a = i * ANGLE_SIXTH_TURN + s;
        spark(target, 2, frame1, px + angle_x(a, q1), py + angle_y(a, q1));
    }
    const int frame2 = std::max(3 + random_below(3) - q2 / 5, 1);
    for (int i = 0; i < 6; i++) {
        const int a = i * ANGLE_SIXTH_TURN - s + ANGLE_FULL_TURN;
        spark(target, 2, frame2, px + angle_x(a, q2), py + angle_y(a, q2));
    }
}

// Indexed by weapon kind.
constexpr WeaponLooks rows[] = {
    /* WEAPON_TWIN_AND_HEAVY */ {draw_twin_emblem, 97},
    /* WEAPON_BEAM_AND_LIGHTNING */ {draw_pulse_emblem, 49},
    /* WEAPON_RINGS_AND_BOMB */ {draw_ring_emblem, 81},
    /* WEAPON_AIMED_AND_STREAM */ {draw_closing_sparks, 17},
};
static_assert(std::size(rows) == WEAPON_KINDS, "one looks row per weapon kind");

} // namespace

const WeaponLooks (&weapon_looks)[WEAPON_KINDS] = rows;
