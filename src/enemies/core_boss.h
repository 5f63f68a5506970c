#pragma once

#include "enemies/enemy_guns.h"

#include <cstdint>

// What the core boss's routines share: its movement phases, its turrets
// and the two halves of its tick that live in their own files.

enum CorePhase : int32_t {
    CORE_DESCENT = 0,
    CORE_UNFOLDING = 1,
    CORE_SIDE_SWEEPS = 3,
    CORE_CIRCLING = 4,
    CORE_TO_THE_MIDDLE = 6,
    CORE_BEAM_SWEEPS = 7,
    // Circling the other way round.
    CORE_COUNTER_CIRCLING = 8,
};

// What the four turrets fire; also the colour set of their glows.
enum TurretMode : int32_t {
    TURRETS_UNLIT = -1,
    TURRET_ORB_VOLLEYS = 0,
    TURRET_BEAMS = 1,
    TURRET_HUGE_ORBS = 2,
};

// The turrets, in the order the beam sweep numbers them.
enum CoreTurret : int32_t {
    TURRET_UPPER_LEFT = 0,
    TURRET_LOWER_LEFT = 1,
    TURRET_LOWER_RIGHT = 2,
    TURRET_UPPER_RIGHT = 3,
};

// Where a turret stands, from the side-0 body's place, its unfolding and
// its bobbing.
Point core_turret(CoreTurret turret);

// The turrets' tick, after the side-0 body has moved.
void run_core_turrets();

// One tick of the death sequence, for the side-0 body.
void core_death_tick();
