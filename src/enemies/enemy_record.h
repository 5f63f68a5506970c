#pragma once

#include "core/world.h"

#include <concepts>
#include <cstdint>
#include <type_traits>

// Every enemy of the game, the small fighters and the bosses alike, is one
// record of `enemies`; its type picks a row of `enemy_types`. The table
// stands apart from creating and removing enemies, so that the searches
// over it (the weapons' and seekers' targets), which removal calls on, read
// it without reaching back.

// Type numbers 1, 2 and 4 to 7 are never created.
enum EnemyTypeId : int32_t {
    ENEMY_NONE = 0,
    ENEMY_PINWHEEL = 3,
    ENEMY_BEAMER = 8,
    ENEMY_DART = 9,
    ENEMY_SCATTER_GUNSHIP = 10,
    ENEMY_TWIN_GUNSHIP = 11,
    ENEMY_POD = 12,
    ENEMY_BIG_POD = 13,
    ENEMY_SWOOPER = 14,
    ENEMY_DIVER = 15,
    ENEMY_CROSSFIRE = 16,
    ENEMY_HEAVY_GUNSHIP = 17,
    BOSS_CORE = 18,
    ENEMY_FLAPPER = 19,
    ENEMY_TRIDENT = 20,
    ENEMY_STARBURST = 21,
    ENEMY_QUAD_GUN = 22,
    ENEMY_SCATTERER = 23,
    ENEMY_CURLER = 24,
    ENEMY_TWIN_FLAPPER = 25,
    ENEMY_FLAPPER_GUNNER = 26,
    BOSS_ORBIT = 27,
    ENEMY_ROTOR = 28,
    BOSS_SWAP = 29,
    ENEMY_MINE = 30,
    BOSS_CARRIER = 31,
    ENEMY_ESCORT = 32,
};

constexpr int ENEMY_TYPE_COUNT = 33;

constexpr int ROUTE_LENGTH = 40;
// A route ends at the first waypoint whose x is this.
constexpr int ROUTE_END = -1;

// Positions in thousandths of a pixel of one playfield, speeds in
// thousandths of a pixel per tick, angles in 1024ths of a turn.
struct Enemy {
    EnemyTypeId type;
    int x, y;
    int x_speed, y_speed;
    // Ordinary enemies only: the bosses share one pool in the boss record.
    int hp;
    // Heading, aim or rotation; an animation frame for the flower cruisers.
    int angle;
    // Per-type state: gun rotations, openings, glows, wing values, which
    // each type reads through its own accessors.
    int aux1, aux2;
    // The steering state: current turning direction -1/0/+1, and the ticks
    // before it may change.
    int turn_sign, turn_hold;
    // 1 keeps the enemy however far it strays.
    int persistent;
    int fire_timer;
    int burst_count;
    // Signed rotation rate, handed on to curling bullets.
    int spin;
    // The wing or wobble oscillation of aux1.
    int osc_rising, osc_speed;
    // The two previous wing values (flapper gunner).
    int trail1, trail2;
    // Constant velocity of drifting enemies.
    int drift_x_speed, drift_y_speed;
    // Waypoints; cruisers keep their target and the twin gunship its aim
    // point in entry 0.
    int path_x[ROUTE_LENGTH], path_y[ROUTE_LENGTH];
    // Countdown of the current waypoint or behaviour phase.
    int step_timer;
    // Ticks allowed per waypoint.
    int path_hold;
    // Waypoint index (route followers) or phase (beamer, gunships).
    int step;
    // Scratch distance of the weapons' target searches, tenths of a pixel.
    int target_distance;
};

constexpr int ENEMY_SLOTS = 50;

extern Enemy enemies[SIDE_COUNT][ENEMY_SLOTS];

// Each type names what the shared fields (`aux1`, `aux2`, an `angle` that
// is no heading) hold for it through accessors beside its behaviour, which
// its behaviour changes and its drawing reads: they take this record, or a
// read-only one.
template <typename Record>
concept EnemyRecord = std::same_as<std::remove_const_t<Record>, Enemy>;
