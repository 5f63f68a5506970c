#pragma once

// Everything that hurts an enemy ends in damage_enemy. Ordinary enemies lose
// their own hit points and are destroyed when none are left.

// Applies the damage of player shot `bullet` of `side` to enemy `slot` of
// the same side; returns the amount.
int hit_enemy_with_bullet(int side, int bullet, int slot);
// A seeker's explosion; returns the amount.
int hit_enemy_with_blast(int side, int slot);
void damage_enemy(int side, int slot, int amount);
// Explosion, capsule, score and removal of an ordinary enemy.
void destroy_enemy(int side, int slot);
// Adds points; crossing a multiple of 1500 gives an extra ship.
void add_score(int points);
