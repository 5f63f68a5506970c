#pragma once

#include "sound/ambience_tables.h"

// Where the music sequencer stands: what the song, its improvised bars and
// a replay's start all read and set.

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
