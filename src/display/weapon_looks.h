#pragma once

#include "core/weapon_kind.h"
#include "core/world.h"

struct BITMAP;

// The animation phase of a shown frame's capsules: the spin, opposite in
// the two playfields, and two pulses half a cycle apart.
struct CapsulePhase {
    int spin[SIDE_COUNT];
    int pulse1, pulse2;
};

constexpr int CAPSULE_PULSE_TICKS = 16;

// How a weapon kind looks, one row per kind beside its row of
// `weapon_kind_rows`: the emblem its capsule shows and the colour of its
// power gauge.
struct WeaponLooks {
    // The emblem round (px, py) of the picture of playfield `side`,
    // translucently.
    void (*draw_emblem)(BITMAP* target, int px, int py, int side, const CapsulePhase& phase);
    int gauge_colour;
};

extern const WeaponLooks (&weapon_looks)[WEAPON_KINDS];
