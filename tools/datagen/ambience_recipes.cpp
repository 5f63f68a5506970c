// The ambience's five samples. The sequencer plays them along a chromatic
// scale from a fifth of their recorded rate up to nearly five times it, so
// the pitched ones are tuned to one another: the melody tone's fundamental,
// the boom two octaves below it, the toms one octave below and the drum's
// body three octaves below, so that even at the drum channel's usual rates
// it is a kick, not a knock. The scale's note 12 then lands on a C.
#include "sound_recipes.h"

#include "sound/ambience_tables.h"

namespace {

using enum Wave;

constexpr float TONE_PITCH = 327.03f;
constexpr float BOOM_PITCH = TONE_PITCH / 4.0f;
constexpr float TOM_PITCH = TONE_PITCH / 2.0f;
constexpr float DRUM_PITCH = TONE_PITCH / 8.0f;

// One partial of the melody tone: the higher, the fainter and the shorter.
// Six partials give it a bright, reedy edge; a seventh would fold back past
// the mixer's limit at the top of the scale.
constexpr Layer partial(int harmonic, float level, float decay)
{
    const float pitch = TONE_PITCH * static_cast<float>(harmonic);
    return {.wave = SINE, .length = 0.8f, .pitch_from = pitch, .pitch_to = pitch, .level = level,
            .attack = 0.004f, .decay = decay, .release = 0.1f};
}

// A drum skin: struck sharp, falling to its tuned pitch with time constant
// `glide`.
constexpr Layer skin(float pitch, float strike, float length, float level, float decay, float glide = 0.03f)
{
    return {.wave = SINE, .length = length, .pitch_from = pitch * strike, .pitch_to = pitch, .glide = glide,
            .level = level, .attack = 0.001f, .decay = decay, .release = 0.05f};
}

constexpr Layer beater(float level, float length, float lowpass)
{
    return {.wave = NOISE, .length = length, .level = level, .attack = 0.001f, .decay = length / 3.0f,
            .lowpass_from = lowpass, .lowpass_to = lowpass};
}

const SoundRecipe recipes[] = {
    {AMB_START, 0.8f, 0.85f, false, {
        partial(1, 1.0f, 0.35f),
        partial(2, 0.5f, 0.3f),
        partial(3, 0.4f, 0.25f),
        partial(4, 0.3f, 0.2f),
        partial(5, 0.22f, 0.16f),
        partial(6, 0.16f, 0.12f),
    }},
    // The bass: a plucked drum with a buzzing edge that gives its notes
    // shape over the kick.
    {AMB_BOOM, 0.8f, 0.13f, false, {
        skin(BOOM_PITCH, 3.0f, 0.8f, 0.4f, 0.35f),
        skin(BOOM_PITCH * 2.0f, 3.0f, 0.5f, 0.3f, 0.2f),
        {.wave = SAW, .length = 0.6f, .pitch_from = BOOM_PITCH, .pitch_to = BOOM_PITCH, .level = 0.9f,
         .attack = 0.003f, .decay = 0.2f, .lowpass_from = 6000.0f, .lowpass_to = 2000.0f},
        beater(1.2f, 0.04f, 10000.0f),
    }},
    {AMB_SNARE, 0.3f, 0.7f, false, {
        {.wave = SINE, .length = 0.2f, .pitch_from = 190.0f, .pitch_to = 170.0f, .level = 0.4f, .attack = 0.001f,
         .decay = 0.08f},
        {.wave = NOISE, .length = 0.3f, .level = 1.0f, .attack = 0.001f, .decay = 0.12f, .lowpass_from = 10000.0f,
         .lowpass_to = 7000.0f, .highpass = 2500.0f},
    }},
    {AMB_TOM, 0.6f, 0.5f, false, {
        skin(TOM_PITCH, 1.6f, 0.6f, 1.0f, 0.22f),
        skin(TOM_PITCH * 2.0f, 1.6f, 0.3f, 0.2f, 0.08f),
        beater(0.4f, 0.04f, 9000.0f),
    }},
    // The kick: a low body whose pitch drops fast from a punchy strike, and
    // a hissing beater that carries it through the bass. The drum channel
    // plays it above its recorded rate, so the hiss lands above 4 kHz and
    // gives the music its top: the melody cannot, as its partials stop
    // where the top of the scale would fold them back.
    {AMB_DRUM, 0.5f, 0.3f, false, {
        skin(DRUM_PITCH, 6.0f, 0.5f, 0.6f, 0.2f, 0.02f),
        {.wave = NOISE, .length = 0.15f, .level = 1.6f, .attack = 0.001f, .decay = 0.05f, .highpass = 3000.0f},
    }},
};

} // namespace

std::span<const SoundRecipe> ambience_recipes()
{
    return recipes;
}
