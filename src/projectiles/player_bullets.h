#pragma once

#include "core/entity_table.h"
#include "core/world.h"

#include <cstdint>

// The ship's shots. Each lives in the table of the playfield it flies in
// and can hit only that playfield's enemies.
enum PlayerBulletType : int32_t {
    PB_NONE = 0,
    PB_THIN = 1,
    PB_CHARGE = 2,
    PB_HEAVY = 3,
    // Types 4 to 8 are the five angled shots; they differ only in the angle
    // and speed their creator gives them.
    PB_ANGLED = 4,
    PB_ANGLED_LAST = 8,
    PB_RING = 9,
    PB_AIMED = 11,
    PB_STREAM = 12,
    PB_BOMB = 13,
    PB_BLAST = 14,
};

inline bool is_angled_shot(PlayerBulletType type)
{
    return type >= PB_ANGLED && type <= PB_ANGLED_LAST;
}

struct PlayerBullet {
    PlayerBulletType type;
    int x, y;
    // Given by the creator: charge amount, weapon power, direction...
    int param;
    // 1 once the shot has touched an enemy (charge shots only).
    int hit;
    int timer;
    // Half extents of the hit box; 0 makes the shot a point.
    int half_width, half_height;
    int x_speed, y_speed;
};

constexpr int PLAYER_BULLET_SLOTS = 100;
// Every shot starts with this timer; only the ring and the charge wave
// count it down (a blast gets its own).
constexpr int SHOT_TIMER = 1000;
// A ring grows for 20 ticks after it is fired, by a step that its power
// sets; its hit box and its picture grow alike.
constexpr int RING_GROWTH_TICKS = 20;

extern PlayerBullet player_bullets[SIDE_COUNT][PLAYER_BULLET_SLOTS];

// The lowest free slot of the side with a new shot, or -1 when the side is
// full. Speeds are left as the slot held them: the creators of angled and
// aimed shots set them, the creator of a blast its half extents.
int create_player_bullet(int side, PlayerBulletType type, int x, int y, int param, int timer);
void remove_player_bullet(int side, int slot);
// Frees every shot and every seeker.
void clear_player_bullets();
// The table as set-up, checksum and reports see it.
extern const EntityTable player_bullet_table;
