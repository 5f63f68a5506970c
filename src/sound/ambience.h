#pragma once

#include "sound/ambience_tables.h"

struct SAMPLE;

extern SAMPLE* ambience_samples[AMBIENCE_SAMPLE_COUNT];

// No substitute: a channel plays its pattern's own sample.
constexpr int NO_SAMPLE_OVERRIDE = -1;

// The four channels of the sequencer.
extern int track_pattern[TRACK_COUNT];
extern int track_step[TRACK_COUNT];
extern int track_wait[TRACK_COUNT];
extern int track_transpose[TRACK_COUNT];
extern int track_volume[TRACK_COUNT];
// A note plays only when this is below a draw of 1..10.
extern int track_chance[TRACK_COUNT];
extern int track_sample[TRACK_COUNT];

extern int song_row;
extern int improvising;
// The transposition improvised channels may share: 0, 3, 4, 7 or -3.
extern int key_shift;
// Plays of the current improvised bar still to come.
extern int repeats_left;

// Back to the start of the opening song; at every stage start.
void reset_ambience();
// One tick of music; the game runs it only while no stage-complete or
// game-over message shows.
void ambience_step();
