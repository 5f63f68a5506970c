#pragma once

#include "core/entity_table.h"
#include "core/world.h"

#include <cstdint>

// At most one boss lives at a time. Its body is an ordinary enemy record
// (the core boss has one on each side); its hit points, phases, timers and
// weapons live here, in the one global `boss`.

// Every moving boss starts in this phase, entering from above the
// playfield.
constexpr int BOSS_ENTRY_PHASE = 0;

constexpr int CORE_TURRETS = 4;
constexpr int ORBIT_TRAIL_LENGTH = 10;

// The swap boss's breathing cycle.
enum SwapState : int32_t {
    SWAP_OPENING = 0,
    SWAP_OPEN = 1,
    SWAP_CLOSING = 2,
};

struct BossState {
    // 1 from the boss's creation until its death (the core boss: until the
    // next stage starts); the stage script stands still while it is set.
    int boss_active;
    int hp, max_hp;
    // Movement phase of the carrier, core and orbit bosses.
    int phase;
    // The body's enemy slot on `side`; the core boss keeps its side-0 body
    // in [0] and its side-1 body in [1].
    int slot[SIDE_COUNT];
    int side, other_side;
    int pattern;
    int attack_timer;
    // Ticks until the next escort (carrier) or mine (swap boss).
    int launch_timer;

    // Carrier: ticks until it picks another pattern, the angles from its two
    // side guns to the ship, its turning centre gun, the side guns' timer.
    int pattern_timer;
    int aim_left, aim_right;
    int spin_angle;
    int gun_timer;

    // Core: the turrets' unfolding (0..60 each way), the sweep direction and
    // its count of turns (also the orbit boss's pause), the body gun state,
    // the turrets' wobble, mode and timers, the beam sweeps and the death
    // sequence.
    int spread_x, spread_y;
    int sweep_dir;
    int counter;
    int alternate;
    int gun_step;
    int wobble;
    int turret_mode, turret_mode_timer, turret_timer;
    int sweep_timer, sweep_side;
    int sweep_angle[CORE_TURRETS];
    int core_blast_timer;

    // Orbit: the wobble of the last ticks for the drawing, the satellites'
    // ring, their pattern and the two pattern-change timers.
    int trail[ORBIT_TRAIL_LENGTH];
    int orbit_angle, orbit_speed, orbit_accel;
    int ring_pattern;
    int pattern_change_timer, ring_change_timer;

    // Swap: the breathing cycle, its opening (20..100) and rate of change,
    // the ticks it stays open and its pattern for this side.
    SwapState swap_state;
    int swap_size, swap_rate;
    int open_timer;
    int swap_pattern;
};

extern BossState boss;

// The record as set-up, checksum and reports see it; it counts one live
// entry while a boss is active.
extern const EntityTable boss_table;
