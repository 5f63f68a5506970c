#pragma once

// The small fighters' single shot: armed this many ticks after each
// waypoint reached or given up, and once fired put out of reach until the
// next waypoint re-arms it. Their drawing folds the wings by these.
constexpr int SHOT_AFTER_WAYPOINT = 30;
constexpr int SHOT_DISARMED = 5000;
