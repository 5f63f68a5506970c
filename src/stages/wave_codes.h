#pragma once

#include "stages/stage_rows.h"
#include "stages/wave_channel.h"

// What each wave code starts: an enemy type, how many and how far apart,
// in which formation. A boss's code has no count or interval: the boss's
// row brings it in through its spawner.
struct WaveKind {
    EnemyTypeId type;
    int count;
    int interval;
    Formation formation;
};

// Codes that start nothing have ENEMY_NONE as their type.
extern const WaveKind wave_kinds[WAVE_CODE_COUNT];
