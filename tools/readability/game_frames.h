#pragma once

#include <functional>

// Backdrops as a game shows them: a game of the stage is played by the
// autopilot, protected, and on a few of its ticks the frame's backdrop and
// tiles are drawn again alone into the playfields, for `look` to measure.
void for_sampled_backdrops(int stage, const std::function<void()>& look);

// The backdrop of a freshly started game of the stage, in the playfields.
void draw_stage_backdrop(int stage);
