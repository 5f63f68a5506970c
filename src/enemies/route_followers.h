#pragma once

#include "enemies/enemies.h"

// The small fighters fly the entry's route: darts, swoopers, flappers, twin
// flappers and the flapper gunner. Darts and swoopers are the plain route
// followers, alike but for their pictures.

// The small fighters' single shot: armed this many ticks after each
// waypoint reached or given up, and once fired put out of reach until the
// next waypoint re-arms it. Their drawing folds the wings by these.
constexpr int SHOT_AFTER_WAYPOINT = 30;
constexpr int SHOT_DISARMED = 5000;
// Nothing they fire leaves from below the bottom edge.
constexpr int FIGHTER_FIRING_FLOOR = 480000;

struct WingBeat;

void enter_route(Enemy& e, const EnemyEntry& entry);

// The tick every route follower shares: its shot when the countdown runs
// out, its wing beat if it has wings, and its way towards the current
// waypoint at its type's speed. A waypoint not reached in time is given
// up.
void follow_route(int side, int slot, void (*fire)(int side, int slot), const WingBeat* wings);
// The single armed shot of the small fighters, with a muzzle puff: the
// aimed shot their row names.
void fire_armed_shot(int side, int slot);

// A dart fires only once a waypoint arms it.
void start_dart(Enemy& e);
// Darts and swoopers.
void run_route_follower(int side, int slot);
