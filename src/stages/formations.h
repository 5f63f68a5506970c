#pragma once

#include "stages/wave_channel.h"

// Places a wave: spawn points, sides and, for route followers, the route
// the whole wave flies. Called once the channel's type, count, interval
// and formation are set.
void plan_formation(WaveChannel& channel);
// Starts a freshly spawned enemy the way its row enters it, on the route
// the wave planned. `remaining` still holds this spawn's index.
void set_up_spawn(int side, int slot, const WaveChannel& channel);
// Creates the whole of a line wave at once.
void spawn_line(WaveChannel& channel);
