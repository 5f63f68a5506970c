#pragma once

#include "enemies/enemies.h"

// The starting values of each enemy type that has its own, set by
// create_enemy after the common ones: the ones their rows name.

void start_pinwheel(Enemy& e);
void start_beamer(Enemy& e);
void start_dart(Enemy& e);
void start_scatter_gunship(Enemy& e);
void start_twin_gunship(Enemy& e);
// Pods and big pods.
void start_pod(Enemy& e);
void start_diver(Enemy& e);
void start_crossfire(Enemy& e);
void start_heavy_gunship(Enemy& e);
// Flappers and twin flappers.
void start_flapper(Enemy& e);
// The trident, starburst, quad gun, scatterer and curler.
void start_flower(Enemy& e);
void start_flapper_gunner(Enemy& e);
// The orbit boss and the carrier are never dropped for straying.
void start_kept_boss(Enemy& e);
void start_rotor(Enemy& e);
void start_mine(Enemy& e);
