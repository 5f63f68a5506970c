#pragma once

#include "sound/sample_output.h"

#include <vector>

constexpr int RENDER_RATE = 44100;
constexpr int RENDER_TICKS_PER_SECOND = 40;

// A request as the game made it, on the tick it made it (0 = the first tick,
// heard from time 0).
struct TimedRequest {
    int tick;
    SampleRequest request;
};

// Stereo frames, left and right interleaved, 1.0 at full scale.
using StereoMix = std::vector<float>;

// Plays the requests for `ticks` ticks the way the library's mixer does: 16
// voices (a new sound takes over the oldest one-shot when all are busy),
// volume and pan as linear gains (a centred sound at half level on each
// side), pitch by resampling with linear interpolation.
StereoMix mix_requests(const std::vector<TimedRequest>& requests, int ticks);

// The frame at which tick `tick` begins.
long tick_start_frame(int tick);
