/*
 * Draws each active weapon capsule in both playfields translucently as its kind's emblem. All
 * capsules in a frame share one spin and pulse phase, derived from the game tick.
 */
#include "display/pickup_drawing.h"

#include "core/angles.h"
#include "core/game_state.h"
#include "display/effect_drawing.h"
#include "display/weapon_looks.h"
#include "projectiles/pickups.h"

namespace {

CapsulePhase phase_of(int t)
{
    // The two spins turn 32 angle units a tick in opposite directions, wrapped by ANGLE_MASK. The
    // two pulse counters run half a period apart.
    return {{(32 * t) & ANGLE_MASK, (-32 * t) & ANGLE_MASK},
            t % CAPSULE_PULSE_TICKS,
            (t + CAPSULE_PULSE_TICKS / 2) % CAPSULE_PULSE_TICKS};
}

// Any kind but the weapon kinds draws nothing.
void draw_pickup(int side, const Pickup& p, const CapsulePhase& phase)
{
    if (p.kind < 0 || p.kind >= WEAPON_KINDS)
        return;
    weapon_looks[p.kind].draw_emblem(display[side], p.x / UNITS_PER_PIXEL, p.y / UNITS_PER_PIXEL, side, phase);
}

} // namespace

void draw_pickups()
{
    const TranslucentMode translucent;
    const CapsulePhase phase = phase_of(game.tick_count);
    for (int side = 0; side < SIDE_COUNT; side++)
        for (const Pickup& p : pickups[side])
            if (p.active)
                draw_pickup(side, p, phase);
}
