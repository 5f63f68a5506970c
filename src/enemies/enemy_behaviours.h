#pragma once

#include "enemies/enemies.h"

// The routines of the ordinary enemies that their rows of `enemy_types`
// name: how each enters and what it does every tick while it lives. Each
// run_ routine moves the enemy itself and may remove it.

// Darts, swoopers, flappers, twin flappers and the flapper gunner fly the
// entry's route; all but the gunner fire their aimed shot a while after
// each waypoint.
void enter_route(Enemy& e, const EnemyEntry& entry);
// Darts and swoopers.
void run_route_follower(int side, int slot);
void run_flapper(int side, int slot);
void run_twin_flapper(int side, int slot);
void run_flapper_gunner(int side, int slot);

// Divers keep the speed they were made with.
void enter_drifting(Enemy& e, const EnemyEntry& entry);
void run_drifter(int side, int slot);

// The large enemies that cross the playfield firing their gun patterns:
// they head for the entry's aim point and never steer again.
void enter_cruiser(Enemy& e, const EnemyEntry& entry);
void run_pinwheel(int side, int slot);
void run_crossfire(int side, int slot);
void run_trident(int side, int slot);
void run_starburst(int side, int slot);
void run_quad_gun(int side, int slot);
void run_scatterer(int side, int slot);
void run_curler(int side, int slot);
void run_rotor(int side, int slot);

// Drops in, opens, aims, fires its beam and sinks away.
void enter_beamer(Enemy& e, const EnemyEntry& entry);
void run_beamer(int side, int slot);

// Descend, hover firing their pattern, climb out.
void enter_gunship(Enemy& e, const EnemyEntry& entry);
void run_scatter_gunship(int side, int slot);
void run_twin_gunship(int side, int slot);
void run_pod(int side, int slot);
void run_big_pod(int side, int slot);
void run_heavy_gunship(int side, int slot);
