#pragma once

// Everything that hurts an enemy ends in damage_enemy. Ordinary enemies lose
// their own hit points and are destroyed when none are left.

// Applies the damage of player shot `bullet` of `side` to enemy `slot` of
// the same side; returns the amount.
int hit_enemy_with_bullet(int side, int bullet, int slot);
// A seeker's explosion; returns the amount.
int hit_enemy_with_blast(int side, int slot);
// Hurts the enemy the way its row says.
void damage_enemy(int side, int slot, int amount);
// The hits the rows name. Ordinary enemies lose their own hit points; the
// bosses drain their shared pool, and a hit that would take it below
// nothing starts the boss's death.
void lose_hit_points(int side, int slot, int amount);
void hurt_core_boss(int side, int slot, int amount);
void hurt_orbit_boss(int side, int slot, int amount);
void hurt_swap_boss(int side, int slot, int amount);
void hurt_carrier_boss(int side, int slot, int amount);
// Explosion, capsule, score and removal of an ordinary enemy.
void destroy_enemy(int side, int slot);
// Adds points; crossing a multiple of 1500 gives an extra ship.
void add_score(int points);
