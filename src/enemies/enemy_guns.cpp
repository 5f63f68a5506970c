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
    switch (e.type) {
    case ENEMY_DIVER:
        fire_orb(side, e, a, 2, 3000, 1200);
        break;
    case ENEMY_FLAPPER:
        create_arrow(side, e.x, e.y, a, 0);
        play_effect_volume(side, SND_TAP, 2200, TAP_VOLUME, e.x);
        break;
    case ENEMY_TWIN_FLAPPER:
        create_arrow(side, e.x, e.y, a - TWIN_ARROW_SPREAD, 2);
        create_arrow(side, e.x, e.y, a + TWIN_ARROW_SPREAD, 2);
        play_effect_volume(side, SND_TAP, 1900, TAP_VOLUME, e.x);
        break;
    case ENEMY_ESCORT:
        fire_orb(side, e, a, 1, 2500, 1400);
        break;
    // The darts and swoopers, and any other enemy that fires this shot.
    case ENEMY_NONE:
    case ENEMY_PINWHEEL:
    case ENEMY_BEAMER:
    case ENEMY_DART:
    case ENEMY_SCATTER_GUNSHIP:
    case ENEMY_TWIN_GUNSHIP:
    case ENEMY_POD:
    case ENEMY_BIG_POD:
    case ENEMY_SWOOPER:
    case ENEMY_CROSSFIRE:
    case ENEMY_HEAVY_GUNSHIP:
    case BOSS_CORE:
    case ENEMY_TRIDENT:
    case ENEMY_STARBURST:
    case ENEMY_QUAD_GUN:
    case ENEMY_SCATTERER:
    case ENEMY_CURLER:
    case ENEMY_FLAPPER_GUNNER:
    case BOSS_ORBIT:
    case ENEMY_ROTOR:
    case BOSS_SWAP:
    case ENEMY_MINE:
    case BOSS_CARRIER:
        fire_orb(side, e, a, 0, 3500, 1800);
        break;
    }
}
