/*
 * Changes an enemy record in place: its position by its speeds, its speeds by a factor, and its
 * heading by steering with a held turning direction. The angle helpers give directions in 1024ths
 * of a turn.
 */
#include "enemies/enemy_movement.h"

#include "core/angles.h"
#include "core/player_state.h"
#include "enemies/enemies.h"

#include <cmath>

namespace {

// Ticks an enemy keeps turning one way before it may turn the other.
constexpr int TURN_HOLD_TICKS = 20;

} // namespace

void move_enemy(int side, int slot)
{
    Enemy& e = enemies[side][slot];
    e.x += e.x_speed;
    e.y += e.y_speed;
}

void scale_speed(int side, int slot, int permille)
{
    Enemy& e = enemies[side][slot];
    // Integer division truncates toward zero: a speed of 999 at 995 permille becomes 994, and a
    // speed of 1 becomes 0.
    e.x_speed = e.x_speed * permille / 1000;
    e.y_speed = e.y_speed * permille / 1000;
}

void steer_towards(int side, int slot, int tx, int ty, int step)
{
    Enemy& e = enemies[side][slot];
    const int d = turn_direction_xy(e.x, e.y, tx, ty, e.angle, step);
    // The enemy turns only while the direction found matches the held sign. Otherwise it keeps its
    // heading, and only once turn_hold has run out does it take the new sign (a zero direction
    // counts as +1) and hold it for 20 more ticks.
    if (d / step == e.turn_sign) {
        e.turn_hold--;
        e.angle += e.turn_sign * step;
        if (e.angle < 0)
            e.angle += ANGLE_FULL_TURN;
        else if (e.angle > ANGLE_MASK)
            e.angle -= ANGLE_FULL_TURN;
    } else if (e.turn_hold < 1) {
        e.turn_hold = TURN_HOLD_TICKS;
        e.turn_sign = d < 0 ? -1 : 1;
    } else {
        e.turn_hold--;
    }
}

int angle_between(int x, int y, int tx, int ty)
{
    return radians_to_angle(static_cast<float>(std::atan2(ty - y, tx - x)));
}

int angle_to_player(int side, int slot)
{
    const Enemy& e = enemies[side][slot];
    return angle_between(e.x, e.y, player.x, player.y);
}
