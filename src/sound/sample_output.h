#pragma once

// The one road from the game to the library's sample player. Everything the
// game asks of it passes through `sample_output`, so that the tests and the
// offline renderer can take the requests in place of a sound device.

struct SAMPLE;

enum class SampleAction { PLAY, STOP };

// PLAY starts `sample` once or looping; STOP silences every voice playing it.
// Volume and pan run 0..255, frequency is in thousandths of the recorded rate.
struct SampleRequest {
    SampleAction action;
    const SAMPLE* sample;
    int volume = 0;
    int pan = 0;
    int frequency = 0;
    bool loop = false;
};

struct SampleOutput {
    // Brings up the sound driver; false when there is no sound to be had.
    bool (*start_driver)();
    void (*send)(const SampleRequest& request);
};

// Starts as the library's own player.
extern SampleOutput sample_output;

// Mutes every voice, the looping ones included, and gives them back their
// sound: a pause holds the whole mix at once without the game's own sound
// state, which its course covers, knowing.
void silence_samples(bool silent);
