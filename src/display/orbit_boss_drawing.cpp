#include "display/boss_drawing.h"

#include "core/angles.h"
#include "display/playfield.h"
#include "enemies/boss_behaviours.h"
#include "enemies/boss_state.h"

namespace {

constexpr int GUN_RAISE = 14;
constexpr int GUN_RADIUS = 8;
constexpr int GUN_COLOUR = 8;
constexpr int STUD_RADIUS = 3;
constexpr int STUD_COLOUR = 12;
constexpr int SATELLITE_REACH = 100;
constexpr int SMALL_SATELLITE = 3;
constexpr int LARGE_SATELLITE = 7;
constexpr int MOON_REACH = 14;
constexpr int MOON_RADIUS = 3;

// The three satellites' places on their circle and their colours: the
// small ones' fill and rim, the large ones' fill and rim, their moons'.
struct SatelliteLook {
    int offset;
    int fill, rim;
    int moon;
};
constexpr SatelliteLook satellites[3] = {
    {0, 97, 33, 161},
    {ANGLE_THIRD_TURN, 81, 33, 145},
    {-ANGLE_THIRD_TURN, 49, 17, 113},
};

// Round the boss in its own playfield: small and see-through.
void draw_small_satellites(const Canvas& c, int cy)
{
    const TranslucentMode translucent;
    for (const SatelliteLook& s : satellites) {
        const int a = boss.orbit_angle + s.offset;
        const int px = c.x + angle_x(a, SATELLITE_REACH);
        const int py = cy + angle_y(a, SATELLITE_REACH);
        circlefill(c.target, px, py, SMALL_SATELLITE, s.fill);
        circle(c.target, px, py, SMALL_SATELLITE, s.rim);
    }
}

// At the same place in the other playfield, where they fire: large and
// solid, each with three moons turning against the orbit.
void draw_large_satellites(BITMAP* target, int x, int cy)
{
    for (const SatelliteLook& s : satellites) {
        const int a = boss.orbit_angle + s.offset;
        const int px = x + angle_x(a, SATELLITE_REACH);
        const int py = cy + angle_y(a, SATELLITE_REACH);
        circlefill(target, px, py, LARGE_SATELLITE, s.fill);
        circle(target, px, py, LARGE_SATELLITE, s.rim);
        for (int j = 0; j < 3; j++) {
            const int t = ANGLE_THIRD_TURN * j - boss.orbit_angle + ANGLE_FULL_TURN;
            const int mx = px + angle_x(t, MOON_REACH);
            const int my = py + angle_y(t, MOON_REACH);
            circlefill(target, mx, my, MOON_RADIUS, s.moon);
            circle(target, mx, my, MOON_RADIUS, s.rim);
        }
    }
}

} // namespace

// Its wings trail the last beats of its wobble and open as it pauses after
// its entry; its two halves close in with the wobble.
void draw_orbit_boss(const Canvas& c, const Enemy& e, int side)
{
    const int* h = boss.trail;
    const WingSweep sweeps[3] = {{orbit_wobble(e), h[1], 33}, {h[3], h[5], 81}, {h[7], h[9], 145}};
    draw_wing_sweeps(c, sweeps, boss.counter);

    const int k = (orbit_wobble(e) + 256) / 100;
    c.large(L_ORBIT_BOSS_HALF, -35 + k, -35);
    c.large(L_ORBIT_BOSS_HALF_MIRRORED, 5 - k, -35);
    const int gun_y = c.y - GUN_RAISE;
    c.disc(c.x, gun_y, GUN_RADIUS, GUN_COLOUR);
    for (int i = 0; i < 4; i++) {
        const int t = 256 * i + 128;
        c.disc(c.x + angle_x(t, k + 6), gun_y + angle_y(t, k + 6), STUD_RADIUS, STUD_COLOUR);
    }

    draw_small_satellites(c, gun_y);
    draw_large_satellites(display[1 - side], c.x, gun_y);
}
