/*
 * Runs a mine each tick: it drifts, spins one way per playfield, grows to full size, fires when
 * its countdown runs out, and is removed once it passes the playfield's edges. Its pattern, stored
 * beside its size, picks the shot, the reload and the sound. A mine placed by hand starts at rest
 * firing single arrows, and its blast takes the pattern's colour variant.
 */
#include "enemies/mine.h"

#include "core/angles.h"
#include "core/random.h"
#include "enemies/enemy_explosions.h"
#include "enemies/enemy_guns.h"
#include "enemies/enemy_movement.h"
#include "projectiles/enemy_bullets.h"
#include "sound/effects.h"

namespace {

constexpr int FIRST_SHOT = 55;
constexpr int MINE_TURN = 8;
constexpr int GROWTH = 2;
constexpr int FULL_SIZE = 100;
constexpr int DART_SPREAD = 32;
// Mines go once they are 22 pixels beyond the top or left edge, or past
// these.
constexpr int GONE_LOW = -21999;
constexpr int GONE_RIGHT = 341999;
constexpr int GONE_BOTTOM = 501999;
constexpr Reload ARROW_RELOAD{90, 15};
constexpr Reload DART_PAIR_RELOAD{130, 20};
constexpr Reload ARROW_TRIAD_RELOAD{110, 20};

void fire_mine(int side, int slot)
{
    Enemy& e = enemies[side][slot];
    switch (static_cast<MinePattern>(mine_pattern(e))) {
    case MINE_ARROW:
        create_arrow(side, e.x, e.y, angle_to_player(side, slot), 0);
        e.fire_timer = ARROW_RELOAD.ticks();
        play_effect_volume(side, SND_TAP, 2200, 80, e.x);
        break;
    case MINE_DART_PAIR: {
        const int f = angle_to_player(side, slot);
        // One random sign sets the spin for both darts, and -turn flips it, so the two darts
        // always spin opposite ways.
        const int t = random_sign(1);
        for (int turn : {-1, 1}) {
            const int a = f + turn * DART_SPREAD;
            create_dart(side, e.x, e.y, angle_x(a, 2000), angle_y(a, 2000), a, 1, -turn * t);
        }
        e.fire_timer = DART_PAIR_RELOAD.ticks();
        play_effect_volume(side, SND_TAP, 2000, 90, e.x);
        break;
    }
    case MINE_ARROW_TRIAD: {
        // The triad ignores the ship: it takes a random start angle, with the other two arrows a
        // third of a turn either side.
        const int f = random_below(ANGLE_FULL_TURN);
        for (int a : {f, f - ANGLE_THIRD_TURN, f + ANGLE_THIRD_TURN})
            create_arrow(side, e.x, e.y, a, 2);
        e.fire_timer = ARROW_TRIAD_RELOAD.ticks();
        play_effect_volume(side, SND_TAP, 1800, 100, e.x);
        break;
    }
    }
}

} // namespace

void start_mine(Enemy& e)
{
    e.fire_timer = FIRST_SHOT;
}

void enter_mine(Enemy& e, const EnemyEntry&)
{
    e.x_speed = 0;
    e.y_speed = 0;
    mine_pattern(e) = MINE_ARROW;
}

void run_mine(int side, int slot)
{
    Enemy& e = enemies[side][slot];
    move_enemy(side, slot);
    // Masking wraps the angle back into range as it passes either end of the turn.
    e.angle = (e.angle + (side == 0 ? MINE_TURN : -MINE_TURN)) & ANGLE_MASK;
    if (mine_size(e) < FULL_SIZE)
        mine_size(e) += GROWTH;
    // With the first countdown of 55, the first shot comes on the 55th tick, and after that
    // fire_mine resets the countdown to the pattern's reload.
    e.fire_timer--;
    if (e.fire_timer < 1)
        fire_mine(side, slot);
    if (e.x < GONE_LOW || e.y < GONE_LOW || e.x > GONE_RIGHT || e.y > GONE_BOTTOM)
        remove_enemy(side, slot);
}

void explode_mine(int side, const Enemy& e)
{
    const Blast b{side, e.x, e.y};
    b.effect(SND_BLIP, 800, 200);
    // The pattern number doubles as the clouds' variant, so the blast matches the mine's shots.
    const int variant = mine_pattern(e);
    b.cloud(CL_THICK_RING, variant, 20);
    b.cloud(CL_DISC, variant, 10);
    disc_triple(b, variant, 25);
}
