#include "autopilot.h"

#include "core/player_state.h"
#include "core/world.h"
#include "enemies/boss_state.h"
#include "enemies/enemies.h"
#include "projectiles/enemy_bullets.h"
#include "projectiles/pickups.h"

#include <cstdlib>

namespace {

// Where the ship likes to fly, and how near counts as there.
constexpr int HOME_Y = 400 * UNITS_PER_PIXEL;
constexpr int CLOSE_ENOUGH = 3 * UNITS_PER_PIXEL;
// Enemies nearer the ship than this are passed by rather than chased.
constexpr int CHASE_ABOVE = 30 * UNITS_PER_PIXEL;
// A bullet inside this box above the ship is sidestepped.
constexpr int DODGE_HALF_WIDTH = 14 * UNITS_PER_PIXEL;
constexpr int DODGE_REACH_ABOVE = 70 * UNITS_PER_PIXEL;
constexpr int DODGE_REACH_BELOW = 10 * UNITS_PER_PIXEL;
constexpr int DODGE_STEP = 40 * UNITS_PER_PIXEL;
// Charges come every 8 to 16 seconds and are held long enough for the
// charge wave.
constexpr int CHARGE_WAIT_LEAST = 320;
constexpr int CHARGE_WAIT_SPREAD = 320;
constexpr int CHARGE_HOLD = 45;
// After a swap key press the swap gets time to run before the next.
constexpr int SWAP_PAUSE = 60;

struct Point {
    int x, y;
};

// The capsule of the ship's playfield nearest to it, if any.
bool nearest_capsule(int side, Point& at)
{
    bool found = false;
    int best = 0;
    for (const Pickup& p : pickups[side]) {
        if (!p.active)
            continue;
        const int distance = std::abs(p.x - player.x) + std::abs(p.y - player.y);
        if (!found || distance < best) {
            found = true;
            best = distance;
            at = {p.x, p.y};
        }
    }
    return found;
}

// The enemy of the ship's playfield to fly under: the boss's body while it
// is there, else the lowest enemy still well above the ship.
bool enemy_to_chase(int side, Point& at)
{
    if (boss.boss_active && boss.side == side) {
        const Enemy& body = enemies[side][boss.slot[0]];
        if (body.type != ENEMY_NONE) {
            at = {body.x, body.y};
            return true;
        }
    }
    bool found = false;
    for (const Enemy& e : enemies[side]) {
        if (e.type == ENEMY_NONE || e.y > player.y - CHASE_ABOVE || e.x < 0 || e.x > PLAYFIELD_WIDTH * UNITS_PER_PIXEL)
            continue;
        if (!found || e.y > at.y) {
            found = true;
            at = {e.x, e.y};
        }
    }
    return found;
}

// +1 or -1 to step away from the nearest bullet about to reach the ship,
// 0 when none is.
int dodge_direction(int side)
{
    for (const EnemyBullet& b : enemy_bullets[side]) {
        if (b.type == EB_NONE || std::abs(b.x - player.x) > DODGE_HALF_WIDTH)
            continue;
        if (b.y < player.y - DODGE_REACH_ABOVE || b.y > player.y + DODGE_REACH_BELOW)
            continue;
        const bool room_left = player.x > PLAYFIELD_WIDTH * UNITS_PER_PIXEL / 4;
        const bool room_right = player.x < PLAYFIELD_WIDTH * UNITS_PER_PIXEL * 3 / 4;
        if (b.x >= player.x)
            return room_left ? -1 : 1;
        return room_right ? 1 : -1;
    }
    return 0;
}

HeldActions towards(int from, int to, HeldActions less, HeldActions more)
{
    if (to < from - CLOSE_ENOUGH)
        return less;
    if (to > from + CLOSE_ENOUGH)
        return more;
    return 0;
}

} // namespace

HeldActions Autopilot::steer() const
{
    const int side = player.side;
    Point goal{player.x, HOME_Y};
    Point found{};
    if (nearest_capsule(side, found))
        goal = found;
    else if (enemy_to_chase(side, found))
        goal.x = found.x;
    if (const int away = dodge_direction(side))
        goal.x = player.x + away * DODGE_STEP;
    return towards(player.x, goal.x, HOLD_LEFT, HOLD_RIGHT) | towards(player.y, goal.y, HOLD_UP, HOLD_DOWN);
}

HeldActions Autopilot::charge()
{
    if (charge_left_ > 0) {
        charge_left_--;
        return HOLD_CHARGE;
    }
    if (charge_wait_ > 0) {
        charge_wait_--;
        return 0;
    }
    charge_wait_ = CHARGE_WAIT_LEAST + static_cast<int>(generator_() % CHARGE_WAIT_SPREAD);
    charge_left_ = CHARGE_HOLD;
    return 0;
}

HeldActions Autopilot::next()
{
    if (!player.alive)
        return 0;
    HeldActions held = HOLD_FIRE | steer() | charge();
    if (swap_wait_ > 0)
        swap_wait_--;
    const bool boss_elsewhere = boss.boss_active && boss.side != player.side;
    if (boss_elsewhere && swap_wait_ == 0 && player.swap_timer <= 0) {
        held |= HOLD_SWITCH;
        swap_wait_ = SWAP_PAUSE;
    }
    return held;
}
