// The ambience's five samples. The sequencer plays them along a chromatic
// scale from a fifth of their recorded rate up to nearly five times it, so
// the pitched ones are tuned to one another: the melody tone's fundamental,
// the bass drum two octaves below it and the toms one octave below. The
// scale's note 12 then lands on a C.
#include "sound_recipes.h"

#include "sound/ambience_tables.h"

namespace {

using enum Wave;

constexpr float TONE_PITCH = 327.03f;
constexpr float BOOM_PITCH = TONE_PITCH / 4.0f;
constexpr float TOM_PITCH = TONE_PITCH / 2.0f;
constexpr float DRUM_PITCH = TONE_PITCH;

// One partial of the melody tone: the higher, the fainter and the shorter,
// so that even played five times faster nothing reaches far up the spectrum.
constexpr Layer partial(int harmonic, float level, float decay)
{
    const float pitch = TONE_PITCH * static_cast<float>(harmonic);
    return {.wave = SINE, .length = 0.8f, .pitch_from = pitch, .pitch_to = pitch, .level = level,
            .attack = 0.004f, .decay = decay, .release = 0.1f};
}

// A drum skin: struck sharp, falling quickly to its tuned pitch.
constexpr Layer skin(float pitch, float strike, float length, float level, float decay)
{
    return {.wave = SINE, .length = length, .pitch_from = pitch * strike, .pitch_to = pitch, .glide = 0.03f,
            .level = level, .attack = 0.001f, .decay = decay, .release = 0.05f};
}

constexpr Layer beater(float level, float length, float lowpass)
{
    return {.wave = NOISE, .length = length, .level = level, .attack = 0.001f, .decay = length / 3.0f,
            .lowpass_from = lowpass, .lowpass_to = lowpass};
}

const SoundRecipe recipes[] = {
    {AMB_START, 0.8f, 0.75f, false, {
        partial(1, 1.0f, 0.35f),
        partial(2, 0.35f, 0.25f),
        partial(3, 0.15f, 0.15f),
        partial(4, 0.07f, 0.1f),
        partial(5, 0.03f, 0.07f),
    }},
    {AMB_BOOM, 0.8f, 0.5f, false, {
        skin(BOOM_PITCH, 3.0f, 0.8f, 1.0f, 0.35f),
        skin(BOOM_PITCH * 2.0f, 3.0f, 0.5f, 0.25f, 0.2f),
        beater(0.2f, 0.03f, 2000.0f),
    }},
    {AMB_SNARE, 0.3f, 0.5f, false, {
        {.wave = SINE, .length = 0.2f, .pitch_from = 190.0f, .pitch_to = 170.0f, .level = 0.6f, .attack = 0.001f,
         .decay = 0.08f},
        {.wave = NOISE, .length = 0.3f, .level = 0.9f, .attack = 0.001f, .decay = 0.12f, .lowpass_from = 8000.0f,
         .lowpass_to = 5000.0f, .highpass = 1200.0f},
    }},
    {AMB_TOM, 0.6f, 0.5f, false, {
        skin(TOM_PITCH, 1.6f, 0.6f, 1.0f, 0.22f),
        skin(TOM_PITCH * 2.0f, 1.6f, 0.3f, 0.2f, 0.08f),
        beater(0.25f, 0.04f, 3000.0f),
    }},
    {AMB_DRUM, 0.3f, 0.4f, false, {
        skin(DRUM_PITCH, 1.5f, 0.3f, 1.0f, 0.08f),
        {.wave = NOISE, .length = 0.03f, .level = 0.35f, .attack = 0.001f, .decay = 0.01f, .highpass = 3000.0f},
    }},
};

} // namespace

std::span<const SoundRecipe> ambience_recipes()
{
    return recipes;
}
