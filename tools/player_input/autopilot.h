#pragma once

#include "player/held_actions.h"

#include <random>

// A player that plays sensibly, to carry a protected game to its end: it
// keeps firing, flies under the nearest enemy of its playfield (the boss's
// body while a boss lives there), picks up capsules, charges now and then,
// sidesteps bullets that are about to reach it and swaps to the boss's
// playfield. It reads the game's records but has a generator of its own,
// so the game's random sequence stays untouched; the same seed and game
// give the same keys.
class Autopilot {
public:
    explicit Autopilot(unsigned seed) : generator_(seed) {}

    HeldActions next();

private:
    HeldActions steer() const;
    HeldActions charge();

    std::mt19937 generator_;
    int charge_wait_ = 0;
    int charge_left_ = 0;
    int swap_wait_ = 0;
};
