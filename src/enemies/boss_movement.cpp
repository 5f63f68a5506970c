/*
 * Movement helpers for bosses: a braking descent that reports when it has come to rest, and a
 * spring-like drift that keeps a boss wandering round a home point with random kicks. These only
 * change speeds, so callers still move the enemy themselves.
 */
#include "enemies/boss_movement.h"

#include "core/angles.h"
#include "core/game_state.h"
#include "core/random.h"
#include "enemies/enemies.h"
#include "enemies/enemy_movement.h"

namespace {

constexpr int BRAKE = 960;
constexpr int AT_REST = 500;

// The drift's home, and the outer bands where the spring pulls harder.
constexpr int HOME_X = PLAYFIELD_CENTRE_X;
constexpr int HOME_Y = 100000;
constexpr int NEAR_LEFT = 9000;
constexpr int NEAR_RIGHT = 311000;
constexpr int NEAR_TOP = 9000;
constexpr int LOW = 200000;
constexpr int PULL = 50;
constexpr int HARD_PULL = 100;
constexpr int SPEED_LIMIT = 2000;
constexpr int KICK_EVERY = 80;
constexpr int VERTICAL_KICK = 500;

} // namespace

bool sink_to_a_halt(int side, int slot, int brake_from_y)
{
    Enemy& e = enemies[side][slot];
    if (e.y > brake_from_y)
        scale_speed(side, slot, BRAKE);
    // Any y_speed below AT_REST counts as stopped, upward speeds included, and is zeroed. The
    // brake applies only once y is past brake_from_y.
    if (e.y_speed >= AT_REST)
        return false;
    e.y_speed = 0;
    return true;
}

void drift_about_upper_middle(int side, int slot, int kick_x)
{
    Enemy& e = enemies[side][slot];
    if (e.x_speed < -SPEED_LIMIT || e.x_speed > SPEED_LIMIT)
        scale_speed(side, slot, BRAKE);
    // Each axis pulls by PULL towards home, with HARD_PULL added in the edge bands. For example,
    // at x 5000 the x speed gains 150 a tick.
    if (e.x < HOME_X) {
        e.x_speed += PULL;
        if (e.x < NEAR_LEFT)
            e.x_speed += HARD_PULL;
    }
    if (e.y < HOME_Y) {
        e.y_speed += PULL;
        if (e.y < NEAR_TOP)
            e.y_speed += HARD_PULL;
    }
    if (e.x > HOME_X) {
        e.x_speed -= PULL;
        if (e.x > NEAR_RIGHT)
            e.x_speed -= HARD_PULL;
    }
    if (e.y > HOME_Y) {
        e.y_speed -= PULL;
        if (e.y > LOW)
            e.y_speed -= HARD_PULL;
    }
    // Every 80th tick the boss gets a push in a random direction. Its horizontal part is sized by
    // the caller's kick_x and its vertical part by VERTICAL_KICK.
    if (game.tick_count % KICK_EVERY == 0) {
        const int a = random_below(ANGLE_FULL_TURN);
        e.x_speed += angle_x(a, kick_x);
        e.y_speed += angle_y(a, VERTICAL_KICK);
    }
}

void start_kept_boss(Enemy& e)
{
    e.persistent = 1;
}
