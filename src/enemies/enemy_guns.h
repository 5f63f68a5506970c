#pragma once

#include "enemies/enemies.h"
#include "projectiles/enemy_bullets.h"

// What enemy guns share: points along a direction, bullets fired along
// one, and the common aimed shot.

// The ticks between an enemy's volleys: `easy` on the easy setting, fewer
// by `per_step` on each harder one.
struct Reload {
    int easy, per_step;

    int ticks() const;
};

// A place in the playfield, thousandths of a pixel.
struct Point {
    int x, y;
};

// The point `distance` along angle `a` from (x, y).
Point point_along(int x, int y, int a, int distance);

// A bullet at (x, y) flying at `speed` along `a`, pointing that way. Returns
// its slot or -1 when the side's bullet table is full.
int fire_along(int side, EnemyBulletType type, int colour, int x, int y, int a, int speed);

// The single shot at the ship that small enemies fire, with its sound: the
// one their row names.
void fire_aimed_shot(int side, int slot);

// The aimed shots the rows name are along `a`, each beside its type. An
// orb, faster on harder games, with its sound.
void fire_aimed_orb(int side, const Enemy& e, int a, int colour, int base_speed, int base_freq);
// Darts and swoopers: a plain orb.
void fire_small_orb(int side, const Enemy& e, int a);
// The small fighters' arrows are heard at this volume.
constexpr int FIGHTER_TAP_VOLUME = 100;
