#include "display/boss_drawing.h"

#include "core/angles.h"
#include "enemies/boss_state.h"

#include <algorithm>

namespace {

// The colours of each of the three schemes, one per firing pattern.
struct SwapScheme {
    int core;
    int outer_large, outer_small;
    int middle;
    int inner;
};
constexpr SwapScheme schemes[3] = {
    {8, 11, 10, 16, 12},
    {12, 9, 8, 11, 10},
    {10, 16, 12, 9, 8},
};

constexpr int OUTER_DISCS = 8;
constexpr int INNER_DISCS = 6;

} // namespace

// Rings of discs round a core, all scaled by the opening: the outer ring
// turns with the body, the two inner ones the other way.
void draw_swap_boss(const Canvas& c, const Enemy& e, int)
{
    const int s = boss.swap_size;
    const SwapScheme& scheme = schemes[std::clamp(boss.swap_pattern, 0, 2)];
    auto ring_disc = [&](int t, int reach, int radius, int colour) {
        c.disc(c.x + angle_x(t, reach), c.y + angle_y(t, reach), radius, colour);
    };
    c.disc(c.x, c.y, s / 5, scheme.core);
    for (int i = 0; i < OUTER_DISCS; i++) {
        const int t = 128 * i + e.angle;
        ring_disc(t, s, s * 11 / 100, scheme.outer_large);
        ring_disc(t, s - 3, s * 7 / 100, scheme.outer_small);
    }
    for (int i = 0; i < INNER_DISCS; i++) {
        const int t = ANGLE_FULL_TURN - (171 * i + e.angle);
        ring_disc(t, s / 2, s * 15 / 100, scheme.middle);
    }
    for (int i = 0; i < INNER_DISCS; i++) {
        const int t = ANGLE_FULL_TURN - (171 * i + e.angle);
        ring_disc(t, s * 45 / 100, s * 9 / 100, scheme.inner);
    }
}
