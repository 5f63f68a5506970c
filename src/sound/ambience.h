#pragma once

#include "sound/ambience_tables.h"
#include "sound/music_state.h"

struct SAMPLE;

extern SAMPLE* ambience_samples[AMBIENCE_SAMPLE_COUNT];

// Back to the start of the opening song; at every stage start.
void reset_ambience();
// One tick of music; the game runs it only while no stage-complete or
// game-over message shows.
void ambience_step();
