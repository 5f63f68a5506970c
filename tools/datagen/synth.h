#pragma once

#include <vector>

// A small subtractive synthesiser: every sound of the game is a few layers of
// oscillators or noise, each with its own pitch movement, envelope and
// filters, mixed and brought to a chosen peak.

constexpr int SYNTH_RATE = 22050;

enum class Wave { SINE, TRIANGLE, SQUARE, SAW, NOISE };

struct Layer {
    Wave wave = Wave::SINE;
    float begin = 0.0f;  // seconds after the sound starts
    float length = 0.0f; // seconds
    // Hz. With `glide` 0 the pitch sweeps exponentially from one to the other
    // over the layer; otherwise it falls or rises towards `pitch_to` with that
    // time constant. For noise the pitch is how often a new random value is
    // drawn (0: every sample, white noise).
    float pitch_from = 0.0f;
    float pitch_to = 0.0f;
    float glide = 0.0f;
    float vibrato_rate = 0.0f;  // Hz
    float vibrato_depth = 0.0f; // fraction of the pitch
    float level = 1.0f;
    float attack = 0.002f; // seconds to full level
    float decay = 0.0f;    // seconds for the level to fall to 1/e; 0 holds it
    float release = 0.01f; // fade at the layer's end
    float tremolo_rate = 0.0f;  // Hz
    float tremolo_depth = 0.0f; // 0..1
    // Two-pole filters in Hz, 0 for none; the low-pass cutoff sweeps
    // exponentially over the layer.
    float lowpass_from = 0.0f;
    float lowpass_to = 0.0f;
    float resonance = 0.707f; // the low-pass filter's Q
    float highpass = 0.0f;
};

struct SoundRecipe {
    int id;
    float length; // seconds; a loop's length is its period
    float peak;   // the loudest sample, as a fraction of full scale
    bool loop;    // joins its end to its start without a seam
    // A loop's layers sound all through it, whatever their begin and length.
    std::vector<Layer> layers;
    // Above 0, the mix is driven into a soft clip by this factor before it
    // is brought to its peak: dense, loud blows instead of one spike.
    float drive = 0.0f;
};

using Signal = std::vector<float>;

Signal render_sound(const SoundRecipe& recipe);
