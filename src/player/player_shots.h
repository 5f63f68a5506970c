#pragma once

#include "projectiles/player_bullets.h"

#include <cstdint>

// What the ship's shots do as they fly: each tick moves them and tries them
// against the enemies of their playfield.

// What a shot does once it touches an enemy.
enum HitMode : int32_t {
    // It bursts and is gone.
    HIT_AND_REMOVE = 0,
    // It flies on through (charge wave, blast).
    HIT_AND_PIERCE = 1,
    // The caller decides (the bomb).
    HIT_AND_REPORT = 2,
};

// Damages the first enemy of the side, in slot order, whose box the shot
// touches. Returns 1 on a hit, except that a piercing shot always returns 0
// and flies on.
int player_bullet_hits_enemy(int side, int slot, HitMode mode);
// The clouds where a shot that bursts on contact struck.
void player_bullet_hit_effect(int side, int slot);
// Moves every shot, then every seeker.
void run_player_bullets();
