#pragma once

#include "projectiles/player_bullets.h"

#include <cstdint>

// What the ship's shots do as they fly: each tick moves them and tries them
// against the enemies of their playfield.

// What a shot does once it touches an enemy.
enum HitMode : int32_t {
    // It bursts and is gone.
    HIT_AND_REMOVE = 0,
    // It flies on through (the blast).
    HIT_AND_PIERCE = 1,
    // The caller decides: the bomb bursts, the charge wave flies on through
    // and brightens what it leaves.
    HIT_AND_REPORT = 2,
};

// What a shot type does in play, one row per type number beside its row of
// `player_bullet_rows` and its drawing's; rows of types the game never
// makes stay empty.
struct PlayerBulletFlight {
    // Moves shot `slot` of `side` one tick and tries it against the enemies
    // of its playfield.
    void (*fly)(int side, int slot) = nullptr;
    // The clouds it leaves where it bursts on an enemy; none for the shots
    // that fly on through or burst their own way.
    void (*burst)(int side, const PlayerBullet& b) = nullptr;
};

extern const PlayerBulletFlight (&player_bullet_flights)[PLAYER_BULLET_TYPE_COUNT];

// Damages the first enemy of the side, in slot order, whose box the shot
// touches. Returns 1 on a hit, except that a piercing shot always returns 0
// and flies on.
int player_bullet_hits_enemy(int side, int slot, HitMode mode);
// The clouds where a shot that bursts on contact struck, by its row.
void player_bullet_hit_effect(int side, int slot);
// Moves every shot, then every seeker.
void run_player_bullets();
