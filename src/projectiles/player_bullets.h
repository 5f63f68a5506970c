#pragma once

#include "core/entity_table.h"
#include "core/world.h"
#include "projectiles/player_bullet.h"

// Each playfield's table of the ship's shots.
extern PlayerBullet player_bullets[SIDE_COUNT][PLAYER_BULLET_SLOTS];

// The lowest free slot of the side with a new shot, or -1 when the side is
// full. Its half extents are its type's starting ones; speeds are left as
// the slot held them: the creators of angled and aimed shots set them, the
// creator of a blast its half extents.
int create_player_bullet(int side, PlayerBulletType type, int x, int y, int fired_with, int timer);
void remove_player_bullet(int side, int slot);
// Frees every shot and every seeker.
void clear_player_bullets();
// The table as set-up, checksum and reports see it.
extern const EntityTable player_bullet_table;
