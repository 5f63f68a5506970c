#pragma once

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
// Type 10 is never made. Each type is a row of `player_bullet_rows`, of the
// ship's flights and of the drawing's table, by its number.
constexpr int PLAYER_BULLET_TYPE_COUNT = PB_BLAST + 1;

struct PlayerBullet {
    PlayerBulletType type;
    int x, y;
    // The one figure its weapon fired it with, which each type reads its own
    // way: through the accessors below.
    int fired_with;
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

// What `fired_with` is to each type.
// The charge a charge wave was let go with.
inline int wave_charge(const PlayerBullet& b)
{
    return b.fired_with;
}
// The weapon's power, 0..5, of a heavy shot, a ring, a bomb and its blast.
inline int shot_power(const PlayerBullet& b)
{
    return b.fired_with;
}
// An angled shot from the left wide gun leans left; from the right one, 0,
// right.
inline bool leans_left(const PlayerBullet& b)
{
    return b.fired_with != 0;
}
// The heading of an aimed shot.
inline int shot_heading(const PlayerBullet& b)
{
    return b.fired_with;
}
// How far a stream shot climbs a tick.
inline int stream_climb(const PlayerBullet& b)
{
    return b.fired_with;
}
