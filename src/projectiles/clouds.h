#pragma once

#include "core/entity_table.h"
#include "core/world.h"

#include <cstdint>

// Short-lived effects: puffs, rings, smoke, trails, the charge wave's bars,
// lightning segments and the emitters that spray other clouds. They never
// touch anything; each lives in the table of the playfield it is drawn in.
enum CloudType : int32_t {
    CL_NONE = 0,
    CL_RING = 1,
    CL_BURST = 2,
    CL_DRIFT = 3,
    CL_SMOKE = 5,
    CL_TRAIL = 6,
    CL_BIG_RING = 7,
    CL_STREAK = 8,
    CL_STREAK_PUFF = 9,
    CL_FIRE = 10,
    CL_WAVE_BAR = 11,
    CL_WAVE_FLARE = 12,
    CL_WAVE_HIT_FLARE = 13,
    CL_WAVE_HIT_BAR = 14,
    CL_RING_FLASH = 15,
    CL_BOLT = 17,
    CL_GREEN_RING = 18,
    CL_THICK_RING = 19,
    CL_BIG_THICK_RING = 20,
    CL_DISC = 21,
};
// Types 4 and 16 are never made. Each type is a row of `cloud_rows` and of
// the drawing's table, by its number.
constexpr int CLOUD_TYPE_COUNT = CL_DISC + 1;

struct Cloud {
    CloudType type;
    int x, y;
    int x2, y2;
    int x_speed, y_speed;
    int variant;
    int life;
    int hold;
};

constexpr int CLOUD_SLOTS = 150;

// What a cloud type does on each tick before it drifts by its speed and
// ages, one row per type number; rows of types the game never makes stay
// empty.
struct CloudRow {
    void (*run)(int side, Cloud& c) = nullptr;
};

extern const CloudRow (&cloud_rows)[CLOUD_TYPE_COUNT];

extern Cloud clouds[SIDE_COUNT][CLOUD_SLOTS];

// The lowest free slot of the side, or -1 when the side is full. x2, y2 and
// hold keep what the slot held: creators that need them set them.
int create_cloud(int side, CloudType type, int variant, int x, int y, int x_speed, int y_speed, int life);
void remove_cloud(int side, int slot);
void clear_clouds();
// The table as set-up, checksum and reports see it.
extern const EntityTable cloud_table;
void run_clouds();
