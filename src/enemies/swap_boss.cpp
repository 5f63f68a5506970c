/*
 * Runs the swap boss through the shared boss record. run_swap_boss turns the body and the second
 * gun angle, fires while the boss is open, and steps the breathing states in the order opening,
 * open, closing. While opening or closing, swap_size moves by swap_rate, and the rate ramps by one
 * on every sixth tick up to 6 either way. A size of 100 opens the boss and a size of 20 closes it.
 * A full close calls swap_sides, which creates a new body on the other side at the old position,
 * draws a new pattern and removes the old body. swap_death scores the boss and ends the stage.
 */
#include "core/angles.h"
#include "core/game_state.h"
#include "core/random.h"
#include "enemies/boss_behaviours.h"
#include "enemies/boss_explosions.h"
#include "enemies/boss_spawners.h"
#include "enemies/boss_state.h"
#include "enemies/enemies.h"
#include "enemies/enemy_damage.h"
#include "enemies/enemy_guns.h"
#include "enemies/mine.h"
#include "projectiles/clouds.h"
#include "projectiles/enemy_bullets.h"
#include "sound/effects.h"

#include <algorithm>

// The last boss of the game hangs still in the upper middle of one
// playfield and breathes: it opens, stays open for 270 ticks firing its
// pattern and dropping mines into the other playfield, closes, and once
// fully closed jumps to the other playfield with a fresh pattern.

namespace {

enum SwapPattern : int32_t {
    // Rings of sixteen balls.
    SWAP_BALL_RINGS = 0,
    // Single stars that later burst into arrows.
    SWAP_STARS = 1,
    // Pairs of arrows mirrored about the vertical, turning with the boss.
    SWAP_ARROW_PAIRS = 2,
};
// swap_sides draws the pattern below this count, so it must match the number of SwapPattern
// values.
constexpr int SWAP_PATTERNS = 3;
constexpr Reload BALL_RINGS_RELOAD{50, 10};
constexpr Reload STARS_RELOAD{30, 5};
constexpr Reload ARROW_PAIRS_RELOAD{7, 1};
constexpr Reload MINE_RELEASE_GAP{50, 9};

// The body turns 4 units a tick, in opposite directions on the two sides. The second gun angle
// turns 12 every tick.
constexpr int BODY_TURN = 4;
constexpr int SECOND_TURN = 12;
constexpr int MUZZLE = 20000;

constexpr int FULLY_OPEN = 100;
constexpr int FULLY_CLOSED = 20;
constexpr int FASTEST_BREATH = 6;
constexpr int BREATH_RAMP_TICKS = 6;
constexpr int OPEN_TICKS = 270;
constexpr int FIRST_SHOT_WHEN_OPEN = 10;

// Where the boss hangs, and where the jump's flash shows on both sides.
constexpr int HOME_X = PLAYFIELD_CENTRE_X;
constexpr int HOME_Y = 120000;
// A release is skipped only when more than 8 mines are present, so this path can bring the count
// to 9.
constexpr int MINE_LIMIT = 8;
constexpr int DEATH_FREQUENCY = 330;

void fire_ball_ring(int side, const Enemy& e)
{
    const int g = random_below(ANGLE_FULL_TURN);
    for (int i = 0; i < 16; i++) {
        // Sixteen balls are spaced 64 units apart, starting from a random angle.
        const int a = g + 64 * i;
        const Point at = point_along(e.x, e.y, a, MUZZLE);
        create_ball(side, at.x, at.y, angle_x(a, 1500), angle_y(a, 1500), a, 0);
    }
    play_effect_volume(side, SND_TAP, 1200, 150, e.x);
}

void fire_star(int side, const Enemy& e)
{
    const int g = random_below(ANGLE_FULL_TURN);
    const Point at = point_along(e.x, e.y, g, MUZZLE);
    const int spin = random_sign(1);
    create_star(side, at.x, at.y, angle_x(g, 1500), angle_y(g, 1500), g, 1, spin);
    play_effect_volume(side, SND_TAP, 1200, 100, e.x);
}

void fire_arrow_pair(int side, const Enemy& e)
{
    // 1536 - a is a mirrored about the vertical.
    constexpr int MIRROR = 1536;
    // With MIRROR at 1536, a gun angle of 100 gets a partner at 1436.
    for (int a : {swap_gun_angle(e), MIRROR - swap_gun_angle(e)}) {
        const Point at = point_along(e.x, e.y, a, MUZZLE);
        create_arrow(side, at.x, at.y, a, 2);
    }
    play_effect_volume(side, SND_POP, 1200, 130, e.x);
}

void fire_while_open(int side, Enemy& e)
{
    e.fire_timer--;
    // open_up sets the timer to 10, so the first shot comes on the tenth tick of the open state.
    if (e.fire_timer >= 1)
        return;
    switch (static_cast<SwapPattern>(boss.swap_pattern)) {
    case SWAP_BALL_RINGS:
        fire_ball_ring(side, e);
        e.fire_timer = BALL_RINGS_RELOAD.ticks();
        break;
    case SWAP_STARS:
        fire_star(side, e);
        e.fire_timer = STARS_RELOAD.ticks();
        break;
    case SWAP_ARROW_PAIRS:
        fire_arrow_pair(side, e);
        e.fire_timer = ARROW_PAIRS_RELOAD.ticks();
        break;
    }
}

// The opening changes faster by one every sixth tick.
bool ramp_tick()
{
    // Ramps use the global tick count, so they fall on multiples of 6 whenever the opening began.
    return game.tick_count % BREATH_RAMP_TICKS == 0;
}

void open_up(Enemy& e)
{
    // From the 20 and rate 1 that close_up leaves, the size goes 21, 22 and so on. The step grows
    // by one each sixth tick up to 6, so the opening speeds up.
    boss.swap_size += boss.swap_rate;
    if (ramp_tick())
        boss.swap_rate++;
    boss.swap_rate = std::min(boss.swap_rate, FASTEST_BREATH);
    // An overshoot is clamped to 100. The open timer and the first shot delay start here.
    if (boss.swap_size >= FULLY_OPEN) {
        boss.swap_size = FULLY_OPEN;
        boss.swap_state = SWAP_OPEN;
        boss.open_timer = OPEN_TICKS;
        e.fire_timer = FIRST_SHOT_WHEN_OPEN;
    }
}

// The mine timer is not reset on opening, so the first mine of an opening comes whenever its count
// from the last release runs out.
void stay_open()
{
    boss.open_timer--;
    if (boss.open_timer < 1) {
        boss.swap_state = SWAP_CLOSING;
        // The close starts from rate 0 and falls by one every sixth tick down to -6.
        boss.swap_rate = 0;
    }
    boss.launch_timer--;
    if (boss.launch_timer < 1) {
        release_mine();
        boss.launch_timer = MINE_RELEASE_GAP.ticks();
    }
}

void close_up()
{
    boss.swap_size += boss.swap_rate;
    if (ramp_tick())
        boss.swap_rate--;
    boss.swap_rate = std::max(boss.swap_rate, -FASTEST_BREATH);
    // The size is clamped to 20, the next opening starts at rate 1, and the jump happens in this
    // same tick.
    if (boss.swap_size <= FULLY_CLOSED) {
        boss.swap_size = FULLY_CLOSED;
        boss.swap_state = SWAP_OPENING;
        boss.swap_rate = 1;
        swap_sides();
    }
}

} // namespace

void run_swap_boss(int side, int slot)
{
    // A body left over after the boss record goes inactive removes itself.
    if (!boss.boss_active) {
        remove_enemy(side, slot);
        return;
    }
    Enemy& e = enemies[side][slot];
    // Masking with ANGLE_MASK wraps the angle into range.
    e.angle = (e.angle + (side == 0 ? BODY_TURN : -BODY_TURN)) & ANGLE_MASK;
    swap_gun_angle(e) = (swap_gun_angle(e) + SECOND_TURN) & ANGLE_MASK;
    // Firing runs before the state step, so the boss still fires on the tick its open timer ends.
    if (boss.swap_state == SWAP_OPEN)
        fire_while_open(side, e);
    switch (boss.swap_state) {
    case SWAP_OPENING:
        open_up(e);
        break;
    case SWAP_OPEN:
        stay_open();
        break;
    case SWAP_CLOSING:
        close_up();
        break;
    }
}

void swap_sides()
{
    for (int side = 0; side < SIDE_COUNT; side++) {
        create_cloud(side, CL_THICK_RING, 2, HOME_X, HOME_Y, 0, 0, 20);
        create_cloud(side, CL_DISC, 0, HOME_X, HOME_Y, 0, 0, 20);
    }
    const int old_side = boss.side;
    const int old_slot = boss.slot[0];
    const Enemy& old_body = enemies[old_side][old_slot];
    play_effect_volume(old_side, SND_BLOP, 700, 180, old_body.x);
    boss.side = boss.other_side;
    boss.other_side = old_side;
    // The new body copies the old one's position and angle. The old body is removed only at the
    // end, so old_body stays valid until then.
    const int slot = create_boss_body(boss.side, BOSS_SWAP, old_body.x, old_body.y, old_body.angle);
    // Marking the body persistent keeps strayed() from dropping it.
    enemies[boss.side][slot].persistent = 1;
    boss.slot[0] = slot;
    // The new pattern can repeat the old one.
    boss.swap_pattern = random_below(SWAP_PATTERNS);
    remove_enemy(old_side, old_slot);
}

// A mine starts 30 to 100 pixels from where the boss hangs, but in the
// other playfield, and drifts slowly away.
void release_mine()
{
    if (count_enemies(boss.other_side, ENEMY_MINE) > MINE_LIMIT)
        return;
    const int a = random_below(ANGLE_FULL_TURN);
    // A draw of 20000 places the mine 50000 from the home point.
    const int d = 30000 + random_below(70000);
    const int slot =
        create_enemy(boss.other_side, ENEMY_MINE, HOME_X + angle_x(a, d), HOME_Y + angle_y(a, d), 0, 0, 0);
    // A full enemy table skips the mine and takes no further draws.
    if (slot == -1)
        return;
    Enemy& mine = enemies[boss.other_side][slot];
    mine_pattern(mine) = random_below(MINE_PATTERNS);
    const int g = random_below(ANGLE_FULL_TURN);
    // The drift speed is 200 plus a draw below 200, in a random direction.
    const int v = 200 + random_below(200);
    mine.x_speed = angle_x(g, v);
    mine.y_speed = angle_y(g, v);
}

void swap_death()
{
    const int s = boss.side;
    // The body is read before it is removed. boss_active is cleared last, and any body that runs
    // after that removes itself through the check in run_swap_boss.
    const Enemy& body = enemies[s][boss.slot[0]];
    play_effect(s, SND_BLIP2, DEATH_FREQUENCY, body.x);
    disc_bloom(s, body.x, body.y);
    add_score(enemy_types[BOSS_SWAP].score);
    remove_enemy(s, boss.slot[0]);
    start_stage_complete();
    boss.boss_active = 0;
}
