#include "enemies/enemy_guns.h"

#include "core/angles.h"
#include "core/game_state.h"
#include "core/random.h"
#include "enemies/enemies.h"
#include "enemies/enemy_movement.h"
#include "sound/effects.h"

namespace {

constexpr int ZAP_VOLUME = 30;
constexpr int TAP_VOLUME = 100;
// Aimed orbs fly faster by this much per difficulty step.
constexpr int AIMED_SPEED_STEP = 500;
// The twin flapper's two arrows spread this far either side of the ship.
constexpr int TWIN_ARROW_SPREAD = 32;

void fire_orb(int side, const Enemy& e, int a, int colour, int base_speed, int base_freq)
{
    fire_along(side, EB_ORB, colour, e.x, e.y, a, base_speed + AIMED_SPEED_STEP * game.difficulty);
    const int freq = base_freq + random_below(50);
    play_effect_volume(side, SND_ZAP, freq, ZAP_VOLUME, e.x);
}

} // namespace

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
    const int a = angle_to_player(side, slot);
    enemy_types[e.type].fire_aimed_shot(side, e, a);
}

void fire_small_orb(int side, const Enemy& e, int a)
{
    fire_orb(side, e, a, 0, 3500, 1800);
}

void fire_diver_orb(int side, const Enemy& e, int a)
{
    fire_orb(side, e, a, 2, 3000, 1200);
}

void fire_escort_orb(int side, const Enemy& e, int a)
{
    fire_orb(side, e, a, 1, 2500, 1400);
}

void fire_flapper_arrow(int side, const Enemy& e, int a)
{
    create_arrow(side, e.x, e.y, a, 0);
    play_effect_volume(side, SND_TAP, 2200, TAP_VOLUME, e.x);
}

void fire_twin_flapper_arrows(int side, const Enemy& e, int a)
{
    create_arrow(side, e.x, e.y, a - TWIN_ARROW_SPREAD, 2);
    create_arrow(side, e.x, e.y, a + TWIN_ARROW_SPREAD, 2);
    play_effect_volume(side, SND_TAP, 1900, TAP_VOLUME, e.x);
}
