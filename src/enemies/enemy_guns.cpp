/*
 * Shared enemy gunnery: volley delays that shrink with difficulty, points and bullets along an
 * angle, and the aimed shot, which takes the angle from the enemy to the ship and fires whatever
 * the enemy's row names.
 */
#include "enemies/enemy_guns.h"

#include "core/angles.h"
#include "core/game_state.h"
#include "core/random.h"
#include "enemies/enemies.h"
#include "enemies/enemy_movement.h"
#include "sound/effects.h"

namespace {

constexpr int ZAP_VOLUME = 30;
// Aimed orbs fly faster by this much per difficulty step.
constexpr int AIMED_SPEED_STEP = 500;

} // namespace

int Reload::ticks() const
{
    // For example, RELOAD{100, 20} at difficulty 2 gives 100 - 40 = 60 ticks.
    return easy - per_step * game.difficulty;
}

Point point_along(int x, int y, int a, int distance)
{
    return {x + angle_x(a, distance), y + angle_y(a, distance)};
}

int fire_along(int side, EnemyBulletType type, int colour, int x, int y, int a, int speed)
{
    return create_enemy_bullet(side, type, colour, x, y, angle_x(a, speed), angle_y(a, speed), a);
}

void fire_aimed_shot(int side, int slot)
{
    const Enemy& e = enemies[side][slot];
    // The row's routine is called without a check, so only types whose row names fire_aimed_shot
    // may come here.
    const int a = angle_to_player(side, slot);
    enemy_types[e.type].fire_aimed_shot(side, e, a);
}

void fire_aimed_orb(int side, const Enemy& e, int a, int colour, int base_speed, int base_freq)
{
    fire_along(side, EB_ORB, colour, e.x, e.y, a, base_speed + AIMED_SPEED_STEP * game.difficulty);
    const int freq = base_freq + random_below(50);
    play_effect_volume(side, SND_ZAP, freq, ZAP_VOLUME, e.x);
}

void fire_small_orb(int side, const Enemy& e, int a)
{
    fire_aimed_orb(side, e, a, 0, 3500, 1800);
}
