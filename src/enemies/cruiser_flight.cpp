/*
 * Starts cruisers on their flight: enter_cruiser sets the only velocity a cruiser gets, aimed at
 * the entry's aim point by atan2 of the offset.
 */
#include "enemies/cruiser_flight.h"

#include "core/random.h"

#include <cmath>

void enter_cruiser(Enemy& e, const EnemyEntry& entry)
{
    e.step = 0;
    e.path_x[0] = entry.aim_x;
    e.path_y[0] = entry.aim_y;
    const double dy = e.path_y[0] - e.y;
    const double dx = e.path_x[0] - e.x;
    e.angle = radians_to_angle(static_cast<float>(std::atan2(dy, dx)));
    const EnemyType& kind = enemy_types[e.type];
    int speed = kind.speed;
    // A type without a spread always flies at its base speed.
    if (kind.speed_spread > 0)
        speed += random_below(kind.speed_spread);
    e.x_speed = angle_x(e.angle, speed);
    e.y_speed = angle_y(e.angle, speed);
}

void start_turning(Enemy& e, int most_spin)
{
    e.spin = random_sign(most_spin);
    e.angle = 0;
    e.aux1 = 0;
    e.aux2 = 0;
}
