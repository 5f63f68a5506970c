/*
 * Tests a player shot against the enemies of its playfield and applies the hit. The first enemy in
 * slot order whose square, widened by the shot's half extents, holds the shot's centre takes the
 * damage; the mode then decides whether the shot bursts and goes, reports, or pierces.
 */
#include "player/player_shots.h"

#include "enemies/enemies.h"
#include "enemies/enemy_damage.h"

namespace {

// The shot touches the enemy's square, grown by the shot's own half
// extents; every edge counts.
bool touches(const PlayerBullet& b, const Enemy& e)
{
    // Edges count: an enemy at x 100000 of size 8000 and a shot of half width 2000 touch for any
    // shot x from 90000 to 110000.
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

} // namespace

int player_bullet_hits_enemy(int side, int slot, HitMode mode)
{
    const int enemy = first_touched_enemy(side, player_bullets[side][slot]);
    if (enemy == -1)
        return 0;
    hit_enemy_with_bullet(side, slot, enemy);
    switch (mode) {
    case HIT_AND_REPORT:
        return 1;
    case HIT_AND_REMOVE:
        // The burst clouds are made before removal, since they read the shot from its slot.
        player_bullet_hit_effect(side, slot);
        remove_player_bullet(side, slot);
        return 1;
    // A piercing shot damages on every tick it overlaps, yet reports 0 so its caller keeps it
    // flying.
    case HIT_AND_PIERCE:
        break;
    }
    return 0;
}

void player_bullet_hit_effect(int side, int slot)
{
    const PlayerBullet& b = player_bullets[side][slot];
    if (const auto burst = player_bullet_flights[b.type].burst)
        burst(side, b);
}
