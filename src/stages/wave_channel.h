#pragma once

#include "enemies/enemies.h"
#include "stages/stage_rows.h"

#include <cstdint>

// A wave channel of the stage script and the formation it places its wave
// in: what the script, the formations and the wave codes share.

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
