#include "player/weapons.h"

#include "core/player_state.h"
#include "core/random.h"
#include "player/guns.h"
#include "player/weapon_fire.h"
#include "player/weapon_kinds.h"
#include "projectiles/player_bullets.h"
#include "sound/effects.h"

namespace {

// Secondary shots leave 5 pixels above the ship, their flashes 8.
constexpr int SHOT_START_ABOVE_SHIP = 5000;
constexpr int PUFF_ABOVE_SHIP = 8000;
// The lightning strikes on the next tick, in the ship's timers step.
constexpr int LIGHTNING_COUNTDOWN = 5;
constexpr int HEAVY_SHOT_BASE_DELAY = 24;
constexpr int LIGHTNING_BASE_DELAY = 24;
constexpr int BOMB_DELAY = 20;
constexpr int STREAM_BASE_DELAY = 30;
// A stream is power + 3 shots from one point, each climbing 2.5 pixels a
// tick slower than the one before, so the volley draws out into a line.
constexpr int STREAM_BASE_SHOTS = 3;
constexpr int STREAM_FIRST_SPEED = 22000;
constexpr int STREAM_SPEED_STEP = 2500;

int other_side()
{
    return 1 - player.side;
}

int shot_y()
{
    return player.y - SHOT_START_ABOVE_SHIP;
}

int puff_y()
{
    return player.y - PUFF_ABOVE_SHIP;
}

} // namespace

void fire_heavy_shot(int side, int power)
{
    create_player_bullet(side, PB_HEAVY, player.x, shot_y(), power, SHOT_TIMER);
    const int life = 12 + random_below(3);
    // Brighter colours for powers 2-3 and 4-5.
    muzzle_puff(side, power / 2, player.x, puff_y(), life);
    player.secondary_delay = HEAVY_SHOT_BASE_DELAY - power;
    play_effect(side, SND_FIRE, 300 + 40 * power, player.x);
}

void fire_lightning(int side, int power)
{
    player.lightning_timer = LIGHTNING_COUNTDOWN;
    player.secondary_delay = LIGHTNING_BASE_DELAY - power;
    play_effect_volume(side, SND_LIGHTNING, 1300 + 100 * power, 100, player.x);
}

void fire_bomb(int side, int power)
{
    create_player_bullet(side, PB_BOMB, player.x, shot_y(), power, SHOT_TIMER);
    const int life = 15 + random_below(3);
    muzzle_puff(side, 1, player.x, puff_y(), life);
    player.secondary_delay = BOMB_DELAY;
    play_effect_volume(side, SND_CIRCLE, 1000 - 30 * power, 120, player.x);
}

void fire_stream(int side, int power)
{
    for (int i = 0; i < power + STREAM_BASE_SHOTS; i++)
        create_player_bullet(side, PB_STREAM, player.x, shot_y(), STREAM_FIRST_SPEED - STREAM_SPEED_STEP * i,
                             SHOT_TIMER);
    const int life = 15 + random_below(3);
    muzzle_puff(side, 2, player.x, puff_y(), life);
    player.secondary_delay = STREAM_BASE_DELAY - power;
    play_effect_volume(side, SND_BLAST2, 1500 - 90 * power, 70, player.x);
}

void fire_secondary()
{
    if (player.swap_timer > 0)
        return;
    if (const WeaponKindRow* kind = weapon_kind_row(player.weapon_kind[SECONDARY]))
        kind->fire_secondary(other_side(), player.weapon_power[SECONDARY]);
}
