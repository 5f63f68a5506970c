#pragma once

#include "input_source.h"
#include "stress_load.h"

#include <optional>
#include <vector>

// A game the peak benchmark can play again and again, the same each time:
// the game's sequence, its keys and its load all start from seeds.
class PeakGame {
public:
    // Every table full before each tick, the ship protected.
    static PeakGame stress(unsigned seed);
    // The simulator's autopilot playing a whole game, the ship protected.
    static PeakGame autopilot(unsigned seed);

    // A new game at its first tick.
    void start();
    // Presses the tick's keys and fills the tick's load.
    void before_tick();

private:
    unsigned seed_ = 0;
    bool stressed_ = false;
    std::optional<StressLoad> load_;
    std::optional<InputSource> keys_;
};

// Prepares the game's data once, with no settings file and no window.
void prepare_headless_once();
