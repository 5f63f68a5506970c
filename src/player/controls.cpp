/*
 * Turns one tick of held keys into the ship's movement, banking, firing, weapon swap and charge.
 * read_controls takes the tick's keys from control_source, works out a unit step per axis, banks
 * the ship and hands the step to move_and_fire, which scales it by speed, moves the ship and asks
 * the weapons to fire. All of it works on the shared player state, and while a swap is running
 * (swap_timer above 0) the ship still moves but firing, swapping and charging wait.
 */
#include "player/controls.h"

#include "core/player_state.h"
#include "player/control_source.h"
#include "player/weapons.h"

#include <cstdlib>

namespace {

// Speeds multiply the unit steps: a full step of 1000 becomes 5000 a tick, or 2000 while a charge
// is building.
constexpr int FULL_SPEED = 5;
constexpr int CHARGING_SPEED = 2;
// From 0 a held charge passes MAX_CHARGE on its 73rd tick (73 * 11 = 803) and is clamped back to
// 800.
constexpr int CHARGE_PER_TICK = 11;
constexpr int AUTOFIRE_DEBOUNCE_TICKS = 20;
constexpr int SWAP_TICKS = 20;
constexpr int TILT_STEP = 4;
// Banking stops at +-32: it only grows while still at or below these.
constexpr int TILT_RIGHT_LIMIT = 29;
constexpr int TILT_LEFT_LIMIT = -30;

// -step, +step or 0 along one axis: opposite keys cancel, and a key stops
// moving the ship at its edge.
int axis_step(bool towards_low, bool towards_high, int position, int low_edge, int high_edge)
{
    // The low key is tested first, so holding both keys gives 0 rather than either step.
    if (towards_low)
        return towards_high || position <= low_edge ? 0 : -STEP;
    // The high edge passed in is the limit minus 1, so a ship at SHIP_MAX_X - 1 still takes one
    // more step and move_ship clamps the result.
    if (towards_high && position <= high_edge)
        return STEP;
    return 0;
}

// The ship banks into a turn and levels out again, 4 per tick, faster while
// it reverses.
void bank(int dx)
{
    if (dx > 0 && player.tilt <= TILT_RIGHT_LIMIT)
        player.tilt += TILT_STEP;
    // Two rules can act in one call: with dx < 0 and tilt 8, this one drops it to 4 and the next
    // to 0, so a reversal levels and rebanks at 8 a tick.
    if (dx <= 0 && player.tilt > 0)
        player.tilt -= TILT_STEP;
    if (dx < 0 && player.tilt > TILT_LEFT_LIMIT)
        player.tilt -= TILT_STEP;
    if (dx >= 0 && player.tilt < 0)
        player.tilt += TILT_STEP;
}

} // namespace

void read_controls()
{
    // The source is read exactly once and kept in last_control_keys before any early return, so a
    // dead or entering ship still records its tick.
    const ControlKeys keys = control_source();
    last_control_keys = keys;
    if (keys.escape)
        exit(EXIT_STATUS_QUIT_GAME);
    if (!player.alive || player.entry_timer > 0)
        return;
    const auto held = [&](HeldAction action) { return (keys.held & action) != 0; };

    player.beam_hold_previous = player.beam_hold;
    // Autofire counts as holding fire.
    const int fire = held(HOLD_FIRE) || player.autofire == 1;
    if (!fire)
        player.beam_hold = 0;

    // The debounce, counted down once a tick in the ship's timers step, keeps a held key from
    // toggling autofire again for 20 ticks.
    if (held(HOLD_AUTOFIRE) && player.autofire_debounce == 0) {
        player.autofire = !player.autofire;
        player.autofire_debounce = AUTOFIRE_DEBOUNCE_TICKS;
    }
    const int swap = held(HOLD_SWITCH);
    const int charge = held(HOLD_CHARGE);

    int dx = axis_step(held(HOLD_LEFT), held(HOLD_RIGHT), player.x, SHIP_MIN_X, SHIP_MAX_X - 1);
    int dy = axis_step(held(HOLD_UP), held(HOLD_DOWN), player.y, SHIP_MIN_Y, SHIP_MAX_Y - 1);
    // A diagonal takes 707 on each axis instead of 1000, keeping its length about one step.
    if (dx != 0 && dy != 0) {
        dx = dx > 0 ? DIAGONAL_STEP : -DIAGONAL_STEP;
        dy = dy > 0 ? DIAGONAL_STEP : -DIAGONAL_STEP;
    }
    bank(dx);
    move_and_fire(dx, dy, fire, swap, charge);
}

void move_and_fire(int dx, int dy, int fire, int swap, int charge_held)
{
    // The primary weapon's every-tick hook runs only while no charge is held.
    if (player.charge > 0) {
        move_ship(CHARGING_SPEED * dx, CHARGING_SPEED * dy);
    } else {
        move_ship(FULL_SPEED * dx, FULL_SPEED * dy);
        run_primary_every_tick();
    }
    // During a swap, fire, swap and charge input are ignored: a held charge neither grows nor is
    // released.
    if (player.swap_timer > 0)
        return;
    if (fire && player.charge == 0) {
        if (player.primary_delay == 0)
            fire_primary();
        if (player.secondary_delay == 0)
            fire_secondary();
    }
    if (swap)
        start_swap();
    if (charge_held) {
        if (player.charge <= MAX_CHARGE)
            player.charge += CHARGE_PER_TICK;
        if (player.charge > MAX_CHARGE)
            player.charge = MAX_CHARGE;
    } else if (player.charge > 0) {
        release_charge();
    }
}

void move_ship(int dx, int dy)
{
    player.x += dx;
    player.y += dy;
    // The low edges clamp at or below the limit; the high test is > MAX - 1, so a ship exactly at
    // MAX - 1 stays and anything higher snaps to MAX.
    if (player.x <= SHIP_MIN_X)
        player.x = SHIP_MIN_X;
    if (player.y <= SHIP_MIN_Y)
        player.y = SHIP_MIN_Y;
    if (player.x > SHIP_MAX_X - 1)
        player.x = SHIP_MAX_X;
    if (player.y > SHIP_MAX_Y - 1)
        player.y = SHIP_MAX_Y;
}

void start_swap()
{
    // The ship's timers step lowers swap_timer by 2 a tick and moves player.side to swap_target
    // when it reaches 10, five ticks in.
    player.swap_target = 1 - player.side;
    player.swap_timer = SWAP_TICKS;
    player.beam_hold = 0;
}
