#pragma once

#include "report_rows.h"

// Measures of the mix a player hears: a minute of each stage played by the
// autopilot with music and effects, mixed as the game's mixer would.
void measure_mix(Report& report);
