#pragma once

#include "core/angles.h"

// How a wave's enemies come in, shared by the stage script, its formations
// and the enemies placed by hand: every one is made heading straight down,
// and drifters keep the script's fall speed. Each type's row then enters
// it its own way.
constexpr int WAVE_HEADING = HEADING_DOWN;
constexpr int WAVE_FALL_SPEED = 2500;
