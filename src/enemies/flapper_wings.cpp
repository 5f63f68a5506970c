/*
 * Starts a wing still and swings it each tick. Its speed builds by a step up to a cap, and its
 * direction flips once the wing falls below -127 or rises back to 0.
 */
#include "enemies/flapper_wings.h"

void start_wings(Enemy& e)
{
    e.osc_rising = 0;
    e.osc_speed = 0;
    e.trail1 = 0;
}

void beat_wings(Enemy& e, const WingBeat& w)
{
    constexpr int LOWEST = -127;
    int& wing = wing_now(e);
    wing_before(e) = wing;
    if (e.osc_rising == 0) {
        e.osc_speed -= w.step;
        if (e.osc_speed < w.fastest_fall)
            e.osc_speed = w.fastest_fall;
        wing += e.osc_speed;
        if (wing < LOWEST)
            e.osc_rising = 1;
    } else {
        e.osc_speed += w.step;
        if (e.osc_speed > w.fastest_rise)
            e.osc_speed = w.fastest_rise;
        wing += e.osc_speed;
        if (wing >= 0)
            e.osc_rising = 0;
    }
}
