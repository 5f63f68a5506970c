#pragma once

#include "mixer.h"

#include <vector>

struct RecordingOptions {
    int stage = 1;
    unsigned seed = 0;
    int ticks = 0;
    bool effects = false; // the effects too, not only the music
};

// Loads the game's samples from the working directory as the game does at
// start-up, with full volumes and normal stereo, and from then on takes
// every sample request for recording instead of a sound device. Without
// `effects` the effect volume is 0, so only the music asks for anything.
void start_recording_sound(bool effects);

// Seeds the random generator, starts a game at the stage and runs its ticks
// without input, exactly as the game loop would, keeping every request of
// every tick. Stops early if the game ends.
std::vector<TimedRequest> record_game(const RecordingOptions& options);
