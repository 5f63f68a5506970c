/*
 * Writes each enemy slot's target_distance on one side, using a straight-line or an axis measure
 * that share one loop, and counts the live enemies. nearest_measured_enemy then reads those stored
 * values, so it reflects whichever measure ran last.
 */
#include "enemies/target_distances.h"

#include "enemies/enemy_record.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr int TENTH_OF_A_PIXEL = 100;

template <typename Distance>
int measure(int side, Distance distance)
{
    // Free slots get FAR_AWAY, so the nearest search never picks them.
    int live = 0;
    for (Enemy& e : enemies[side]) {
        if (e.type == ENEMY_NONE) {
            e.target_distance = FAR_AWAY;
            continue;
        }
        e.target_distance = distance(e);
        live++;
    }
    return live;
}

} // namespace

int measure_distances(int side, int x, int y)
{
    return measure(side, [x, y](const Enemy& e) {
        // Example: an enemy 300 right and 400 down gives a hypot of 500, then 500 / 100 = 5.
        return static_cast<int>(std::hypot(static_cast<double>(e.x - x), static_cast<double>(e.y - y))
                                / TENTH_OF_A_PIXEL);
    });
}

int measure_axis_distances(int side, int x, int y)
{
    return measure(side,
                   [x, y](const Enemy& e) { return (std::abs(e.y - y) + std::abs(e.x - x)) / TENTH_OF_A_PIXEL; });
}

int nearest_measured_enemy(int side)
{
    int nearest = -1;
    int smallest = FAR_AWAY;
    for (int slot = 0; slot < ENEMY_SLOTS; slot++)
        if (enemies[side][slot].target_distance < smallest) {
            smallest = enemies[side][slot].target_distance;
            nearest = slot;
        }
    return nearest;
}
