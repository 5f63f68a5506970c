/*
 * Storage for the sequencer state declared in the header. All of it is zero until first set.
 */
#include "sound/music_state.h"

int track_pattern[TRACK_COUNT];
int track_step[TRACK_COUNT];
int track_wait[TRACK_COUNT];
int track_transpose[TRACK_COUNT];
int track_volume[TRACK_COUNT];
int track_chance[TRACK_COUNT];
int track_sample[TRACK_COUNT];

int song_row;
int improvising;
int key_shift;
int repeats_left;
