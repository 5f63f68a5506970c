/*
 * Fixed-point trigonometry on 1024ths of a turn. init_trig_tables fills the cosine and sine tables
 * once, angle_x and angle_y scale a length by them, and the turn helpers pick which way an angle
 * should move towards a target angle or point. Until init_trig_tables runs, the tables hold zeros
 * and angle_x and angle_y return 0.
 */
#include "core/angles.h"

#include <cmath>

float cos_table[ANGLE_FULL_TURN];
float sin_table[ANGLE_FULL_TURN];

namespace {

// The game's own value of pi and of a full turn; the tables and every
// direction computed from atan2 depend on these exact constants.
constexpr double GAME_PI = 3.141592;
constexpr double GAME_TWO_PI = 6.283184;

// True when the shorter way to the target is downwards: angle 100 with target 900 gives true (224
// steps down through 0 beat 800 up), and angle 600 with target 50 gives false.
bool turns_down(int angle, int target)
{
    return (angle < target && angle + ANGLE_HALF_TURN < target)
        || (angle > target && angle - ANGLE_HALF_TURN < target);
}

int angle_to_point(int x, int y, int target_x, int target_y)
{
    const float radians = static_cast<float>(std::atan2(target_y - y, target_x - x));
    int target = radians_to_angle(radians);
    if (target < 0)
        target += ANGLE_FULL_TURN;
    if (target > ANGLE_FULL_TURN)
        target -= ANGLE_FULL_TURN;
    return target;
}

} // namespace

void init_trig_tables()
{
    for (int i = 0; i < ANGLE_FULL_TURN; i++) {
        const double radians = angle_to_radians(i);
        cos_table[i] = static_cast<float>(std::cos(radians));
        sin_table[i] = static_cast<float>(std::sin(radians));
    }
}

float angle_to_radians(int angle)
{
    // Angle 256 gives 256 × 3.141592 × 2 / 1024 = 1.570796.
    return static_cast<float>(angle * GAME_PI * 2 / ANGLE_FULL_TURN);
}

int radians_to_angle(float radians)
{
    if (radians < 0)
        radians = static_cast<float>(static_cast<double>(radians) + GAME_TWO_PI);
    // The result is truncated toward zero: −1.570796 becomes 4.712388, which gives 768.
    return static_cast<int>(static_cast<double>(radians) * ANGLE_FULL_TURN / GAME_TWO_PI);
}

int angle_x(int angle, int length)
{
    // Masking wraps any angle, negatives included, into the table: −1 reads entry 1023.
    return static_cast<int>(static_cast<double>(length) * cos_table[angle & ANGLE_MASK]);
}

int angle_y(int angle, int length)
{
    return static_cast<int>(static_cast<double>(length) * sin_table[angle & ANGLE_MASK]);
}

int turn_towards(int angle, int target, int step)
{
    if (turns_down(angle, target)) {
        angle -= step;
        if (angle < 0)
            angle += ANGLE_FULL_TURN;
    } else {
        angle += step;
        if (angle > ANGLE_FULL_TURN)
            angle -= ANGLE_FULL_TURN;
    }
    return angle;
}

int turn_towards_xy(int x, int y, int target_x, int target_y, int angle, int step)
{
    return turn_towards(angle, angle_to_point(x, y, target_x, target_y), step);
}

int turn_direction(int angle, int target, int value)
{
    return turns_down(angle, target) ? -value : value;
}

int turn_direction_xy(int x, int y, int target_x, int target_y, int angle, int value)
{
    return turn_direction(angle, angle_to_point(x, y, target_x, target_y), value);
}
