#include "display/boss_drawing.h"

#include "core/angles.h"
#include "core/random.h"
#include "enemies/boss_state.h"

#include <algorithm>

namespace {

constexpr int UNLIT = -1;
constexpr int CORE_DROP = 13;
constexpr int CORE_RADIUS = 9;
constexpr int CORE_COLOUR = 14;
constexpr int SPOKE_RADIUS = 3;
constexpr int SPOKE_COLOUR = 13;

} // namespace

// The turrets slide out from the body as it unfolds and bob with its
// wobble; they glow while they have something to fire, and the core spins
// until the boss starts to die.
void draw_core_boss(const Canvas& c, const Enemy& e, int)
{
    const int a = boss.spread_x / 16;
    const int b = boss.spread_x / 8;
    const int d = boss.spread_y / 8;
    const int w = angle_x(boss.wobble, 4);
    c.large(L_CORE_BOSS_BODY, -47, -45);
    c.large(L_CORE_TURRET_LOWER_LEFT, -57 - b, -25 + d + w);
    c.large(L_CORE_TURRET_UPPER_LEFT, -40 - a, -48 - d - w);
    c.large(L_CORE_TURRET_UPPER_RIGHT, 19 + a, -48 - d - w);
    c.large(L_CORE_TURRET_LOWER_RIGHT, 36 + b, -25 + d + w);

    // The glows fade over the last ticks of a turret mode.
    int g = random_below(3) + 5;
    g = std::min(g, boss.turret_mode_timer / 4);
    g = std::max(g, 1);
    if (boss.turret_mode != UNLIT) {
        c.glow(boss.turret_mode, g, c.x - b - 29, c.y + d + w + 40);
        c.glow(boss.turret_mode, g, c.x + b + 29, c.y + d + w + 40);
        c.glow(boss.turret_mode, g, c.x - a - 48, c.y - d - w - 40);
        c.glow(boss.turret_mode, g, c.x + a + 48, c.y - d - w - 40);
    }

    if (boss.core_blast_timer == 0) {
        c.disc(c.x, c.y + CORE_DROP, CORE_RADIUS, CORE_COLOUR);
        for (int i = 0; i < 8; i++) {
            const int t = 128 * i + e.angle;
            c.disc(c.x + angle_x(t, 9), c.y + CORE_DROP + angle_y(t, 9), SPOKE_RADIUS, SPOKE_COLOUR);
        }
    }
}
