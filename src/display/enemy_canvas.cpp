/*
 * Draws the translucent wing triangles that winged enemies and bosses share. All right wings are
 * drawn first, each from the sweep's own angles, then all left wings from the mirrored angles.
 */
#include "display/enemy_canvas.h"

#include "core/angles.h"

namespace {

constexpr int ROOT_X = 19;
constexpr int TIP_X = 14;
constexpr int WING_RAISE = 14;

} // namespace

void draw_wing_sweeps(const Canvas& c, std::span<const WingSweep> sweeps, int reach)
{
    // Lives across both loops, so every triangle on both sides is drawn in the same mode.
    const TranslucentMode translucent;
    const int wy = c.y - WING_RAISE;
    for (const WingSweep& s : sweeps)
        triangle(c.target, c.x + ROOT_X, wy, c.x + TIP_X + angle_x(s.from, reach), wy + angle_y(s.from, reach),
                 c.x + TIP_X + angle_x(s.to, reach), wy + angle_y(s.to, reach), s.colour);
    for (const WingSweep& s : sweeps) {
        // Reversing each angle and subtracting both offsets puts every left tip at the mirror
        // image of its right one.
        const int from = ANGLE_FULL_TURN - s.from;
        const int to = ANGLE_FULL_TURN - s.to;
        triangle(c.target, c.x - ROOT_X, wy, c.x - TIP_X - angle_x(from, reach), wy - angle_y(from, reach),
                 c.x - TIP_X - angle_x(to, reach), wy - angle_y(to, reach), s.colour);
    }
}
