#pragma once

#include "core/entity_table.h"
#include "core/world.h"

#include <cstdint>

// Every enemy of the game, the small fighters and the bosses alike, is one
// record of `enemies`; its type picks a row of `enemy_types`.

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
    // Per-type state: gun rotations, openings, glows, wing values.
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

// How a wave sends a fresh enemy in: the point a cruiser heads for, the
// route a route follower flies (ROUTE_END ends it) and the ticks it keeps
// each waypoint. Enemies placed by hand get one of their own.
struct EnemyEntry {
    int aim_x, aim_y;
    int route_x[ROUTE_LENGTH], route_y[ROUTE_LENGTH];
    int hold;
};

// One row per enemy type: its figures, and what it does through its life.
// Rows of types the game never makes stay empty, and a row leaves out what
// its type never does; adding a type is one row here and one in the
// drawing's table.
struct EnemyType {
    // As the simulator's --spawn takes it.
    const char* name = nullptr;
    int hp = 0;
    // Half the side of the square hit box.
    int size = 0;
    // Cruising speed; the gunships' climb-out acceleration.
    int speed = 0;
    // Each cruiser of a wave adds up to this to its speed.
    int speed_spread = 0;
    // Steering step per tick.
    int turn_rate = 0;
    // The beamer's sinking acceleration.
    int sink_accel = 0;
    int score = 0;
    // A destroyed one leaves a weapon capsule.
    bool carries_capsule = false;
    // Its own starting values on creation, after the common ones.
    void (*set_starting_values)(Enemy& e) = nullptr;
    // Its start once its wave (or a hand) has created it.
    void (*enter)(Enemy& e, const EnemyEntry& entry) = nullptr;
    // A boss comes in through its spawner, which places its body and fills
    // the boss record; it is never entered.
    void (*spawn_boss)() = nullptr;
    // Once a tick while it lives; it may remove itself.
    void (*run)(int side, int slot) = nullptr;
    // The single shot at the ship, along `a`, with its sound.
    void (*fire_aimed_shot)(int side, const Enemy& e, int a) = nullptr;
    void (*take_damage)(int side, int slot, int amount) = nullptr;
    // The sound and clouds of its destruction.
    void (*explode)(int side, const Enemy& e) = nullptr;
};

constexpr int ENEMY_SLOTS = 50;

extern Enemy enemies[SIDE_COUNT][ENEMY_SLOTS];
extern const EnemyType (&enemy_types)[ENEMY_TYPE_COUNT];

// The lowest free slot of the side with a fresh enemy of `type`, or -1 when
// the side is full: the common starting values, then its row's own. The
// caller enters it through its row, or sets its speeds itself.
int create_enemy(int side, EnemyTypeId type, int x, int y, int angle, int drift_x_speed, int drift_y_speed);
// Frees the slot at once: no explosion, no score.
void remove_enemy(int side, int slot);
void clear_enemies();
// How many enemies of `type` live on the side.
int count_enemies(int side, EnemyTypeId type);
// The table as set-up, checksum and reports see it.
extern const EntityTable enemy_table;
