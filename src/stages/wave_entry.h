#pragma once

#include "core/angles.h"

// How a wave's enemies come in, shared by the stage script, its formations
// and the enemies placed by hand: every one starts heading straight down,
// drifters keep the script's fall speed, and the beamer and the gunships
// fly their entry at their own speed for their first phase.
constexpr int WAVE_HEADING = HEADING_DOWN;
constexpr int WAVE_FALL_SPEED = 2500;
constexpr int BEAMER_ENTRY_SPEED = 2000;
constexpr int BEAMER_FIRST_PHASE = 50;
constexpr int GUNSHIP_ENTRY_SPEED = 3000;
constexpr int GUNSHIP_FIRST_PHASE = 30;
