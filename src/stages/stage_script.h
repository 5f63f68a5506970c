#pragma once

#include "core/entity_table.h"
#include "stages/wave_channel.h"

// Three wave channels pull entries from the current stage's table one after
// another, each on its own timer, and spawn each wave's enemies into the
// side the entry chooses. A boss entry freezes the whole script until the
// boss dies; after the last row the table starts again.

extern WaveChannel wave_channels[WAVE_CHANNEL_COUNT];
// The row in use and its entry last taken (0..2).
extern int script_row;
extern int script_entry;
// 1 swaps the left and right side choices of the current row's entries.
extern int script_flip;

// Once per tick, after the controls.
void run_stage_script();
// Gives the channel the next entry of the table.
void start_next_wave(WaveChannel& channel);
// Back to the start of the stage's table, every channel idle, no boss; the
// channels' timers run on from where they were.
void reset_stage_script();

// The channels and script position as set-up, checksum and reports see
// them; the live count is the channels with a wave.
extern const EntityTable stage_script_table;
