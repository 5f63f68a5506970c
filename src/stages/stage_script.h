#pragma once

#include "core/entity_table.h"
#include "enemies/enemies.h"
#include "stages/stage_rows.h"

#include <cstdint>

// Three wave channels pull entries from the current stage's table one after
// another, each on its own timer, and spawn each wave's enemies into the
// side the entry chooses. A boss entry freezes the whole script until the
// boss dies; after the last row the table starts again.

// Where a wave's enemies appear and how they start.
enum Formation : int32_t {
    // All at one point above the top edge, one shared two-waypoint route.
    FORMATION_STREAM = 0,
    // Alternating between a point and its mirror image; every other enemy
    // flies the three-waypoint route mirrored.
    FORMATION_SWOOP = 1,
    // One point above the top edge, straight down.
    FORMATION_STRAIGHT_DOWN = 3,
    // A line created all at once.
    FORMATION_LINE = 4,
    // A row of points above the top edge, 90 pixels apart.
    FORMATION_ROW = 5,
    // A new random point above the top edge for each enemy.
    FORMATION_RANDOM_POINTS = 6,
    // The bosses' own spawners place them.
    FORMATION_BOSS = 7,
    FORMATION_ORBIT_BOSS = 8,
    FORMATION_CARRIER_BOSS = 10,
};

constexpr int WAVE_CHANNEL_COUNT = 3;
constexpr int WAVE_SPAWN_POINTS = 11;
// `mirror` when no spawn of the wave flies its route mirrored.
constexpr int NO_MIRROR = -1;

struct WaveChannel {
    // Enemy type of the current wave; ENEMY_NONE while idle.
    EnemyTypeId type;
    // Spawns still to come; also the index of the next spawn point.
    int remaining;
    int spawn_timer;
    int spawn_interval;
    // Ticks until the channel takes its next entry.
    int next_wave_timer;
    // Where the spawn made when `remaining` is i appears.
    int spawn_x[WAVE_SPAWN_POINTS], spawn_y[WAVE_SPAWN_POINTS], spawn_side[WAVE_SPAWN_POINTS];
    // The entry's side after the row's flip.
    SideChoice side_choice;
    // NO_MIRROR, or the parity of `remaining` whose spawns fly mirrored.
    int mirror;
    Formation formation;
    // The route each route follower of the wave copies; ROUTE_END ends it.
    int route_x[ROUTE_LENGTH], route_y[ROUTE_LENGTH];
    // Ticks a follower keeps each waypoint.
    int route_hold;
};

extern WaveChannel wave_channels[WAVE_CHANNEL_COUNT];
// The row in use and its entry last taken (0..2).
extern int script_row;
extern int script_entry;
// 1 swaps the left and right side choices of the current row's entries.
extern int script_flip;

// Once per tick, after the controls.
void run_stage_script();
// Gives the channel the next entry of the table.
void start_next_wave(WaveChannel& channel);
// Back to the start of the stage's table, every channel idle, no boss; the
// channels' timers run on from where they were.
void reset_stage_script();

// The channels and script position as set-up, checksum and reports see
// them; the live count is the channels with a wave.
extern const EntityTable stage_script_table;
