#pragma once

#include "game/game_tick.h"

#include <chrono>
#include <functional>

// Asked once the tick's logic has run: does this tick's frame reach the
// screen, or is only what the ship's hit test reads drawn?
using FrameShown = std::function<bool()>;

// Where one step's time went, for the tools that report it.
struct StepTimes {
    std::chrono::steady_clock::duration logic{};
    std::chrono::steady_clock::duration frame{};
};

// One tick of play and, unless it moved to the next stage, its frame. The
// game loop, the simulator and the music renderer all play through here.
TickResult play_step(const FrameShown& shown, StepTimes* times = nullptr);
