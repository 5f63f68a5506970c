#pragma once

#include "enemies/enemies.h"

// The flappers, twin flappers and the flapper gunner beat their wings as
// they fly their routes.

// The wing's value now, swinging between about -127 and 0.
auto& wing_now(EnemyRecord auto& e)
{
    return e.aux1;
}

// The wing's value one tick ago.
auto& wing_before(EnemyRecord auto& e)
{
    return e.aux2;
}

struct WingBeat {
    int step;
    int fastest_fall;
    int fastest_rise;
};
// The flapper's and the flapper gunner's.
constexpr WingBeat flapper_wings{15, -40, 90};

// Still, at the top of the beat.
void start_wings(Enemy& e);
void beat_wings(Enemy& e, const WingBeat& w);
