#include "core/angles.h"
#include "core/game_state.h"
#include "core/random.h"
#include "enemies/boss_behaviours.h"
#include "enemies/enemies.h"
#include "enemies/enemy_movement.h"
#include "projectiles/enemy_bullets.h"
#include "sound/effects.h"

// The swap boss's mines drift, spin, grow to full size and fire their own
// pattern, the one their colour shows, until they drift out of sight.

namespace {

enum MinePattern : int32_t {
    // One arrow at the ship.
    MINE_ARROW = 0,
    // Two darts either side of the ship.
    MINE_DART_PAIR = 1,
    // Three arrows a third of a turn apart, any way round.
    MINE_ARROW_TRIAD = 2,
};

constexpr int MINE_TURN = 8;
constexpr int GROWTH = 2;
constexpr int FULL_SIZE = 100;
constexpr int DART_SPREAD = 32;
// Mines go once they are 22 pixels beyond the top or left edge, or past
// these.
constexpr int GONE_LOW = -21999;
constexpr int GONE_RIGHT = 341999;
constexpr int GONE_BOTTOM = 501999;

void fire_mine(int side, int slot)
{
    Enemy& e = enemies[side][slot];
    const int d = game.difficulty;
    switch (static_cast<MinePattern>(e.aux2)) {
    case MINE_ARROW:
        create_arrow(side, e.x, e.y, angle_to_player(side, slot), 0);
        e.fire_timer = 90 - 15 * d;
        play_effect_volume(side, SND_TAP, 2200, 80, e.x);
        break;
    case MINE_DART_PAIR: {
        const int f = angle_to_player(side, slot);
        const int t = random_sign(1);
        for (int turn : {-1, 1}) {
            const int a = f + turn * DART_SPREAD;
            create_dart(side, e.x, e.y, angle_x(a, 2000), angle_y(a, 2000), a, 1, -turn * t);
        }
        e.fire_timer = 130 - 20 * d;
        play_effect_volume(side, SND_TAP, 2000, 90, e.x);
        break;
    }
    case MINE_ARROW_TRIAD: {
        const int f = random_below(ANGLE_FULL_TURN);
        for (int a : {f, f - ANGLE_THIRD_TURN, f + ANGLE_THIRD_TURN})
            create_arrow(side, e.x, e.y, a, 2);
        e.fire_timer = 110 - 20 * d;
        play_effect_volume(side, SND_TAP, 1800, 100, e.x);
        break;
    }
    }
}

} // namespace

// A mine placed by hand waits at rest, firing single arrows.
void enter_mine(Enemy& e, const EnemyEntry&)
{
    e.x_speed = 0;
    e.y_speed = 0;
    e.aux2 = MINE_ARROW;
}

void run_mine(int side, int slot)
{
    Enemy& e = enemies[side][slot];
    move_enemy(side, slot);
    e.angle = (e.angle + (side == 0 ? MINE_TURN : -MINE_TURN)) & ANGLE_MASK;
    if (e.aux1 < FULL_SIZE)
        e.aux1 += GROWTH;
    e.fire_timer--;
    if (e.fire_timer < 1)
        fire_mine(side, slot);
    if (e.x < GONE_LOW || e.y < GONE_LOW || e.x > GONE_RIGHT || e.y > GONE_BOTTOM)
        remove_enemy(side, slot);
}
