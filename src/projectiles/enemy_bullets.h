#pragma once

#include "core/entity_table.h"
#include "core/world.h"

#include <cstdint>

// Bullets fired by enemies. They hurt the ship only through the hazard
// colours they are drawn in; nothing here tests them against the ship.
enum EnemyBulletType : int32_t {
    EB_NONE = 0,
    EB_ORB = 2,
    EB_SPINNER = 3,
    EB_FIREBALL = 4,
    EB_EMBER = 5,
    EB_ORB_LARGE = 6,
    EB_ORB_HUGE = 7,
    EB_BEAM = 8,
    EB_ARROW = 9,
    EB_DART = 10,
    EB_STAR = 11,
    EB_BALL = 12,
};
// Type 1 is never made. Each type is a row of `enemy_bullet_rows` and of the
// drawing's table, by its number.
constexpr int ENEMY_BULLET_TYPE_COUNT = EB_BALL + 1;

struct EnemyBullet {
    EnemyBulletType type;
    int x, y;
    int x_speed, y_speed;
    // Heading; an arrow accelerates along it, a spinner turns it, a beam
    // points along it.
    int angle;
    // Per-tick change of `angle` (spinner) or `frame` (dart, star).
    int spin;
    int timer;
    // Colour set 0..2; a beam keeps its phase countdown here.
    int colour;
    // Ticks since firing (glass bullets); a beam keeps its colour set here.
    int age;
    // Direction frame 0..127 of a glass bullet.
    int frame;
    // Where a glass bullet was fired, for its muzzle flash.
    int x_start, y_start;
};

constexpr int ENEMY_BULLET_SLOTS = 500;
constexpr int GLASS_BULLET_FRAMES = 128;
// A beam below this phase is firing: drawn in a colour that hurts.
constexpr int BEAM_FIRING_PHASE = 150;

extern EnemyBullet enemy_bullets[SIDE_COUNT][ENEMY_BULLET_SLOTS];
// Whether a firing beam existed this tick and the tick before, for the beam
// sound.
extern int beam_firing;
extern int beam_firing_last;

// How an enemy bullet type flies, one row per type number; rows of types the
// game never makes stay empty.
struct EnemyBulletRow {
    // One tick of bullet `slot` of `side`; false once it has burst and is
    // gone.
    bool (*fly)(int side, int slot) = nullptr;
};

extern const EnemyBulletRow (&enemy_bullet_rows)[ENEMY_BULLET_TYPE_COUNT];

// Each returns the lowest free slot of the side, or -1 when it is full.
int create_enemy_bullet(int side, EnemyBulletType type, int colour, int x, int y, int x_speed, int y_speed, int angle);
int create_arrow(int side, int x, int y, int angle, int colour);
int create_ball(int side, int x, int y, int x_speed, int y_speed, int angle, int colour);
int create_dart(int side, int x, int y, int x_speed, int y_speed, int angle, int colour, int spin);
int create_star(int side, int x, int y, int x_speed, int y_speed, int angle, int colour, int spin);
void remove_enemy_bullet(int side, int slot);
void clear_enemy_bullets();
// The table, with the beam flags, as set-up, checksum and reports see it.
extern const EntityTable enemy_bullet_table;
void run_enemy_bullets();
