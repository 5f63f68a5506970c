#pragma once

#include "sound/sample_output.h"

#include <vector>

// The library's sample player made again in memory, for what hears the
// game without a sound device: the music renderer, the readability report
// and the exported videos.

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

struct MixerVoice {
    const SAMPLE* sample;
    double position; // in sample frames
    double step;     // sample frames per output frame
    float left;
    float right;
    bool loop;
    long started;
};

// Plays requests the way the library's mixer does: 16 voices (a new sound
// takes over the oldest one-shot when all are busy), volume and pan as
// linear gains (a centred sound at half level on each side), pitch by
// resampling with linear interpolation, at `rate` frames a second.
class SampleMixer {
public:
    explicit SampleMixer(int rate = RENDER_RATE) : rate_(rate) {}
    // Takes effect from the next frame mixed.
    void apply(const SampleRequest& request);
    // Adds the next `frames` frames of every voice to `out`, `frames` stereo
    // frames interleaved.
    void mix(float* out, long frames);

private:
    bool free_oldest_one_shot();

    int rate_;
    long now_ = 0;
    std::vector<MixerVoice> voices_;
};

// Plays the requests for `ticks` ticks at RENDER_RATE.
StereoMix mix_requests(const std::vector<TimedRequest>& requests, int ticks);

// The frame at which tick `tick` begins.
long tick_start_frame(int tick, int rate = RENDER_RATE);
