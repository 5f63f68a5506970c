#include "projectiles/player_bullets.h"

PlayerBullet player_bullets[SIDE_COUNT][PLAYER_BULLET_SLOTS];
