#include "player/player_shots.h"

#include "core/angles.h"
#include "core/random.h"
#include "enemies/enemies.h"
#include "enemies/enemy_damage.h"
#include "projectiles/clouds.h"

namespace {

constexpr int RING_DRIFTS = 4;
constexpr int RING_FLASH_LIFE = 16;

// The shot touches the enemy's square, grown by the shot's own half
// extents; every edge counts.
bool touches(const PlayerBullet& b, const Enemy& e)
{
    const int s = enemy_types[e.type].size;
    return e.x - s - b.half_width <= b.x && b.x <= e.x + s + b.half_width && e.y - s - b.half_height <= b.y
        && b.y <= e.y + s + b.half_height;
}

int first_touched_enemy(int side, const PlayerBullet& b)
{
    for (int slot = 0; slot < ENEMY_SLOTS; slot++) {
        const Enemy& e = enemies[side][slot];
        if (e.type != ENEMY_NONE && touches(b, e))
            return slot;
    }
    return -1;
}

void burst(int side, const PlayerBullet& b, int variant, int life)
{
    create_cloud(side, CL_BURST, variant, b.x, b.y, 0, 0, life);
}

// A flash the size of the ring, and four wisps somewhere on its rim.
void ring_hit(int side, const PlayerBullet& b)
{
    create_cloud(side, CL_RING_FLASH, b.half_width, b.x, b.y, 0, 0, RING_FLASH_LIFE);
    for (int i = 0; i < RING_DRIFTS; i++) {
        const int a = random_below(ANGLE_FULL_TURN);
        const int life = 15 + random_below(20);
        create_cloud(side, CL_DRIFT, 1, b.x + angle_x(a, b.half_width), b.y + angle_y(a, b.half_width), 0, 0,
                     life);
    }
}

// Heavy shots burst in the colours of their power: 0-1, 2-3, 4-5.
void heavy_hit(int side, const PlayerBullet& b)
{
    if (b.param < 0 || b.param > 5)
        return;
    const int life = 15 + random_below(10);
    burst(side, b, b.param / 2, life);
}

} // namespace

int player_bullet_hits_enemy(int side, int slot, HitMode mode)
{
    PlayerBullet& b = player_bullets[side][slot];
    const int enemy = first_touched_enemy(side, b);
    if (enemy == -1)
        return 0;
    hit_enemy_with_bullet(side, slot, enemy);
    if (b.type == PB_CHARGE)
        b.hit = 1;
    switch (mode) {
    case HIT_AND_REPORT:
        return 1;
    case HIT_AND_REMOVE:
        player_bullet_hit_effect(side, slot);
        remove_player_bullet(side, slot);
        return 1;
    case HIT_AND_PIERCE:
        break;
    }
    return 0;
}

void player_bullet_hit_effect(int side, int slot)
{
    const PlayerBullet& b = player_bullets[side][slot];
    if (is_angled_shot(b.type)) {
        const int life = 6 + random_below(4);
        burst(side, b, 0, life);
        return;
    }
    switch (b.type) {
    case PB_THIN: {
        const int life = 10 + random_below(5);
        burst(side, b, 0, life);
        break;
    }
    case PB_HEAVY:
        heavy_hit(side, b);
        break;
    case PB_RING:
        ring_hit(side, b);
        break;
    case PB_AIMED: {
        const int life = 10 + random_below(5);
        burst(side, b, 2, life);
        break;
    }
    case PB_STREAM: {
        const int life = 15 + random_below(7);
        burst(side, b, 2, life);
        break;
    }
    // Piercing shots leave no burst of their own; the bomb bursts itself.
    case PB_NONE:
    case PB_CHARGE:
    case PB_ANGLED:
    case PB_ANGLED_LAST:
    case PB_BOMB:
    case PB_BLAST:
        break;
    }
}
