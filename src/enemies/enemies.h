#pragma once

#include "core/entity_table.h"
#include "enemies/enemy_record.h"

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
