#include "synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

constexpr float TWO_PI = 2.0f * std::numbers::pi_v<float>;
// Loops are rendered this much longer and folded back over their start.
constexpr float LOOP_CROSSFADE = 0.08f;

// Its own generator, seeded per layer: the game's random sequence is never
// touched, and every build makes the same files.
struct NoiseSource {
    uint32_t state;

    float next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

// Smooths the steps of the square and saw so high notes do not alias.
float poly_blep(float phase, float step)
{
    if (phase < step) {
        const float t = phase / step;
        return t + t - t * t - 1.0f;
    }
    if (phase > 1.0f - step) {
        const float t = (phase - 1.0f) / step;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

// Topology-preserving state-variable filter: stays stable while its cutoff
// sweeps sample by sample.
struct Filter {
    float low = 0.0f;
    float band = 0.0f;

    // Returns the low-pass and high-pass outputs of one step.
    std::pair<float, float> step(float input, float cutoff, float q)
    {
        const float g = std::tan(std::numbers::pi_v<float> * std::min(cutoff, 0.45f * SYNTH_RATE) / SYNTH_RATE);
        const float k = 1.0f / q;
        const float high = (input - (k + g) * band - low) / (1.0f + k * g + g * g);
        const float band_out = g * high + band;
        const float low_out = g * band_out + low;
        band = band_out + g * high;
        low = low_out + g * band_out;
        return {low_out, high};
    }
};

float sweep(float from, float to, float fraction)
{
    if (from <= 0.0f || to <= 0.0f)
        return from + (to - from) * fraction;
    return from * std::pow(to / from, fraction);
}

float layer_pitch(const Layer& layer, float t)
{
    const float pitch = layer.glide > 0.0f
                            ? layer.pitch_to + (layer.pitch_from - layer.pitch_to) * std::exp(-t / layer.glide)
                            : sweep(layer.pitch_from, layer.pitch_to, t / layer.length);
    return pitch * (1.0f + layer.vibrato_depth * std::sin(TWO_PI * layer.vibrato_rate * t));
}

float layer_envelope(const Layer& layer, float t, bool loop)
{
    float level = layer.level;
    if (layer.attack > 0.0f && t < layer.attack)
        level *= t / layer.attack;
    if (layer.decay > 0.0f)
        level *= std::exp(-t / layer.decay);
    const float left = layer.length - t;
    if (!loop && left < layer.release)
        level *= std::max(0.0f, left / layer.release);
    if (layer.tremolo_depth > 0.0f)
        level *= 1.0f - layer.tremolo_depth * 0.5f * (1.0f + std::sin(TWO_PI * layer.tremolo_rate * t));
    return level;
}

struct Oscillator {
    float phase = 0.0f;
    float held = 0.0f;
    float target = 0.0f;
    NoiseSource noise;

    float step(Wave wave, float pitch)
    {
        const float increment = pitch / SYNTH_RATE;
        float value = 0.0f;
        switch (wave) {
        case Wave::SINE:
            value = std::sin(TWO_PI * phase);
            break;
        case Wave::TRIANGLE:
            value = 4.0f * std::fabs(phase - 0.5f) - 1.0f;
            break;
        case Wave::SQUARE:
            value = (phase < 0.5f ? 1.0f : -1.0f) + poly_blep(phase, increment) -
                    poly_blep(std::fmod(phase + 0.5f, 1.0f), increment);
            break;
        case Wave::SAW:
            value = 2.0f * phase - 1.0f - poly_blep(phase, increment);
            break;
        case Wave::NOISE:
            // A new random value `pitch` times a second, slid into linearly:
            // low rates rumble, high rates hiss.
            if (pitch <= 0.0f)
                return noise.next();
            if (phase + increment >= 1.0f) {
                held = target;
                target = noise.next();
            }
            value = held + (target - held) * phase;
            break;
        }
        phase += increment;
        phase -= std::floor(phase);
        return value;
    }
};

void add_layer(Signal& out, const Layer& layer, bool loop, uint32_t seed)
{
    Oscillator oscillator{.noise = {seed | 1u}};
    Filter lowpass;
    Filter highpass;
    const int first = static_cast<int>(layer.begin * SYNTH_RATE);
    const int count = static_cast<int>(layer.length * SYNTH_RATE);
    for (int i = 0; i < count && first + i < static_cast<int>(out.size()); i++) {
        const float t = static_cast<float>(i) / SYNTH_RATE;
        float value = oscillator.step(layer.wave, layer_pitch(layer, t));
        if (layer.lowpass_from > 0.0f)
            value = lowpass.step(value, sweep(layer.lowpass_from, layer.lowpass_to, t / layer.length), layer.resonance).first;
        if (layer.highpass > 0.0f)
            value = highpass.step(value, layer.highpass, 0.707f).second;
        out[first + i] += value * layer_envelope(layer, t, loop);
    }
}

// The rendered tail past the loop's period is faded in over its start, so the
// last sample runs on into the first as if the sound never stopped.
Signal fold_loop(const Signal& rendered, int period)
{
    Signal out(rendered.begin(), rendered.begin() + period);
    const int fade = static_cast<int>(rendered.size()) - period;
    for (int i = 0; i < fade; i++) {
        const float w = std::sin(0.5f * std::numbers::pi_v<float> * i / fade);
        out[i] = rendered[i] * w + rendered[period + i] * std::sqrt(1.0f - w * w);
    }
    return out;
}

// Takes out any offset from zero. A one-shot must still start and end in
// silence, so the correction follows the sound's own magnitude there; a
// loop has no silence and loses the offset evenly.
void remove_offset(Signal& signal, bool loop)
{
    double sum = 0.0;
    double magnitude = 0.0;
    for (float value : signal) {
        sum += value;
        magnitude += std::fabs(value);
    }
    if (magnitude <= 0.0)
        return;
    for (float& value : signal)
        value -= static_cast<float>(loop ? sum / static_cast<double>(signal.size()) : sum * std::fabs(value) / magnitude);
}

void saturate(Signal& signal, float drive)
{
    float loudest = 0.0f;
    for (float value : signal)
        loudest = std::max(loudest, std::fabs(value));
    if (loudest <= 0.0f)
        return;
    for (float& value : signal)
        value = std::tanh(drive * value / loudest);
}

void normalise(Signal& signal, float peak)
{
    float loudest = 0.0f;
    for (float value : signal)
        loudest = std::max(loudest, std::fabs(value));
    if (loudest > 0.0f)
        for (float& value : signal)
            value *= peak / loudest;
}

} // namespace

Signal render_sound(const SoundRecipe& recipe)
{
    const int period = static_cast<int>(recipe.length * SYNTH_RATE);
    const int extra = recipe.loop ? static_cast<int>(LOOP_CROSSFADE * SYNTH_RATE) : 0;
    Signal signal(period + extra, 0.0f);
    uint32_t seed = 0x9e3779b9u * static_cast<uint32_t>(recipe.id + 1);
    for (const Layer& layer : recipe.layers) {
        Layer stretched = layer;
        if (recipe.loop)
            stretched.length = static_cast<float>(signal.size()) / SYNTH_RATE;
        add_layer(signal, stretched, recipe.loop, seed);
        seed = seed * 1664525u + 1013904223u;
    }
    if (recipe.loop)
        signal = fold_loop(signal, period);
    if (recipe.drive > 0.0f)
        saturate(signal, recipe.drive);
    remove_offset(signal, recipe.loop);
    normalise(signal, recipe.peak);
    return signal;
}
