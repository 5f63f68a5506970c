// The game's effects. Callers play most of them at other rates than the one
// recorded (explosions from a fifth to twice the pitch, taps and tones up to
// nearly three times), so each is made to sound right across its uses.
#include "sound_recipes.h"

#include "sound/effects.h"

namespace {

using enum Wave;

// The short crack at the front of shots and explosions.
constexpr Layer crack(float level, float length, float highpass)
{
    return {.wave = NOISE, .length = length, .level = level, .attack = 0.001f, .decay = length / 3.0f,
            .highpass = highpass};
}

// A rising four-note arpeggio of a major chord, each note a square and a
// triangle an octave up; every note rings a little into the next, the last
// rings out.
constexpr float JINGLE_ROOT = 1046.5f;
constexpr float JINGLE_NOTE = 0.075f;
constexpr int JINGLE_LAST_NOTE = 3;

Layer jingle_note(Wave wave, int note, float ratio, float level)
{
    const float notes_long = note == JINGLE_LAST_NOTE ? 3.0f : 1.6f;
    return {.wave = wave, .begin = JINGLE_NOTE * note, .length = JINGLE_NOTE * notes_long,
            .pitch_from = JINGLE_ROOT * ratio, .pitch_to = JINGLE_ROOT * ratio, .level = level, .decay = 0.09f,
            .lowpass_from = 7000.0f, .lowpass_to = 7000.0f};
}

const SoundRecipe recipes[] = {
    // A bullet burst: a bright, crackling pop.
    {SND_BANG, 0.4f, 0.35f, false, {
        {.wave = NOISE, .length = 0.4f, .pitch_from = 12000.0f, .pitch_to = 3000.0f, .decay = 0.07f,
         .lowpass_from = 9000.0f, .lowpass_to = 2500.0f, .highpass = 400.0f},
        {.wave = SINE, .length = 0.12f, .pitch_from = 300.0f, .pitch_to = 120.0f, .level = 0.4f, .decay = 0.04f},
        crack(0.7f, 0.04f, 2500.0f),
    }, 2.5f},
    // A large enemy's death, heard over the music even at the low volume the
    // game gives it: a driven roar that rolls on as a low rumble.
    {SND_BIGBANG, 2.4f, 0.97f, false, {
        {.wave = NOISE, .length = 2.4f, .pitch_from = 5000.0f, .pitch_to = 120.0f, .decay = 0.45f,
         .lowpass_from = 4000.0f, .lowpass_to = 150.0f},
        {.wave = NOISE, .length = 2.4f, .pitch_from = 300.0f, .pitch_to = 40.0f, .attack = 0.03f, .decay = 1.0f,
         .lowpass_from = 260.0f, .lowpass_to = 120.0f},
        {.wave = SINE, .length = 1.6f, .pitch_from = 80.0f, .pitch_to = 28.0f, .decay = 0.45f},
        crack(0.5f, 0.15f, 1200.0f),
    }, 4.0f},
    {SND_FIRE, 0.14f, 0.12f, false, {
        {.wave = SQUARE, .length = 0.14f, .pitch_from = 1400.0f, .pitch_to = 350.0f, .level = 0.7f, .decay = 0.05f,
         .lowpass_from = 5000.0f, .lowpass_to = 2500.0f},
        crack(0.5f, 0.04f, 3000.0f),
    }},
    {SND_FIRE2, 0.16f, 0.75f, false, {
        {.wave = SAW, .length = 0.16f, .pitch_from = 900.0f, .pitch_to = 250.0f, .level = 0.7f, .decay = 0.06f,
         .lowpass_from = 4000.0f, .lowpass_to = 800.0f},
        crack(0.4f, 0.05f, 2000.0f),
    }},
    // The ship's own blast: a dark, heavy thump under a short roar.
    {SND_BLAST, 0.8f, 0.55f, false, {
        {.wave = NOISE, .length = 0.8f, .pitch_from = 2500.0f, .pitch_to = 200.0f, .decay = 0.2f,
         .lowpass_from = 900.0f, .lowpass_to = 200.0f},
        {.wave = SINE, .length = 0.6f, .pitch_from = 90.0f, .pitch_to = 35.0f, .level = 1.0f, .decay = 0.18f},
    }, 2.0f},
    {SND_ZAP, 0.18f, 0.6f, false, {
        {.wave = SAW, .length = 0.18f, .pitch_from = 2600.0f, .pitch_to = 220.0f, .level = 0.8f, .decay = 0.08f,
         .lowpass_from = 7000.0f, .lowpass_to = 900.0f, .resonance = 4.0f},
        {.wave = SQUARE, .length = 0.18f, .pitch_from = 1300.0f, .pitch_to = 110.0f, .level = 0.3f, .decay = 0.07f},
    }},
    // The beamer's warning: a whine that swells and climbs while it aims.
    {SND_BEAM1, 1.1f, 0.75f, false, {
        {.wave = SAW, .length = 1.1f, .pitch_from = 180.0f, .pitch_to = 900.0f, .vibrato_rate = 9.0f,
         .vibrato_depth = 0.02f, .level = 0.6f, .attack = 0.6f, .release = 0.2f, .lowpass_from = 800.0f,
         .lowpass_to = 5000.0f},
        {.wave = SINE, .length = 1.1f, .pitch_from = 360.0f, .pitch_to = 1800.0f, .level = 0.3f, .attack = 0.7f,
         .release = 0.2f},
    }},
    // The enemy beam while it burns: a chorused buzz that loops.
    {SND_ENEMY_BEAM_LOOP, 0.6f, 0.7f, true, {
        {.wave = SAW, .pitch_from = 220.0f, .pitch_to = 220.0f, .vibrato_rate = 5.0f, .vibrato_depth = 0.01f,
         .level = 0.5f, .lowpass_from = 1800.0f, .lowpass_to = 1800.0f},
        {.wave = SAW, .pitch_from = 221.7f, .pitch_to = 221.7f, .level = 0.5f, .lowpass_from = 1800.0f,
         .lowpass_to = 1800.0f},
        {.wave = SQUARE, .pitch_from = 110.0f, .pitch_to = 110.0f, .level = 0.3f, .lowpass_from = 600.0f,
         .lowpass_to = 600.0f},
        {.wave = NOISE, .pitch_from = 3000.0f, .pitch_to = 3000.0f, .level = 0.25f, .tremolo_rate = 30.0f,
         .tremolo_depth = 1.0f, .lowpass_from = 4000.0f, .lowpass_to = 4000.0f},
    }},
    {SND_CIRCLE, 0.22f, 0.75f, false, {
        {.wave = SINE, .length = 0.22f, .pitch_from = 500.0f, .pitch_to = 1000.0f, .vibrato_rate = 35.0f,
         .vibrato_depth = 0.12f, .level = 0.8f, .decay = 0.09f},
        {.wave = TRIANGLE, .length = 0.22f, .pitch_from = 1000.0f, .pitch_to = 2000.0f, .vibrato_rate = 35.0f,
         .vibrato_depth = 0.12f, .level = 0.3f, .decay = 0.06f},
    }},
    // Lightning: a crackle over a mains-like buzz.
    {SND_LIGHTNING, 0.35f, 0.75f, false, {
        {.wave = NOISE, .length = 0.35f, .pitch_from = 9000.0f, .pitch_to = 4000.0f, .level = 0.9f, .decay = 0.12f,
         .tremolo_rate = 45.0f, .tremolo_depth = 1.0f, .highpass = 1500.0f},
        {.wave = SQUARE, .length = 0.35f, .pitch_from = 90.0f, .pitch_to = 90.0f, .level = 0.35f, .decay = 0.15f,
         .lowpass_from = 2000.0f, .lowpass_to = 2000.0f},
        {.wave = SAW, .length = 0.1f, .pitch_from = 1800.0f, .pitch_to = 400.0f, .level = 0.3f, .decay = 0.05f},
    }},
    // The ship's beam while fire is held: a bright, shimmering hum.
    {SND_SHIP_BEAM_LOOP, 0.5f, 0.65f, true, {
        {.wave = SQUARE, .pitch_from = 200.0f, .pitch_to = 200.0f, .vibrato_rate = 6.0f, .vibrato_depth = 0.008f,
         .level = 0.5f, .lowpass_from = 2500.0f, .lowpass_to = 2500.0f},
        {.wave = SAW, .pitch_from = 301.0f, .pitch_to = 301.0f, .level = 0.35f, .lowpass_from = 3000.0f,
         .lowpass_to = 3000.0f},
        {.wave = NOISE, .level = 0.15f, .tremolo_rate = 20.0f, .tremolo_depth = 0.8f, .highpass = 4000.0f},
    }},
    {SND_SHOT, 0.22f, 0.6f, false, {
        {.wave = TRIANGLE, .length = 0.22f, .pitch_from = 1100.0f, .pitch_to = 260.0f, .level = 0.9f,
         .decay = 0.07f},
        {.wave = NOISE, .length = 0.12f, .pitch_from = 6000.0f, .pitch_to = 1500.0f, .level = 0.45f,
         .decay = 0.04f, .lowpass_from = 5000.0f, .lowpass_to = 2000.0f},
    }},
    {SND_POP, 0.1f, 0.75f, false, {
        {.wave = SINE, .length = 0.1f, .pitch_from = 600.0f, .pitch_to = 160.0f, .decay = 0.03f},
        crack(0.3f, 0.02f, 3000.0f),
    }},
    // Small kills stay under the bursts and explosions around them.
    {SND_BLIP, 0.12f, 0.17f, false, {
        {.wave = SQUARE, .length = 0.05f, .pitch_from = 880.0f, .pitch_to = 880.0f, .level = 0.6f,
         .release = 0.004f, .lowpass_from = 4000.0f, .lowpass_to = 4000.0f},
        {.wave = SQUARE, .begin = 0.05f, .length = 0.07f, .pitch_from = 1320.0f, .pitch_to = 1320.0f,
         .level = 0.6f, .decay = 0.05f, .lowpass_from = 4000.0f, .lowpass_to = 4000.0f},
    }},
    // A rising triad with a sine an octave below: bigger kills.
    {SND_BLIP2, 0.3f, 0.24f, false, {
        {.wave = SQUARE, .length = 0.08f, .pitch_from = 523.0f, .pitch_to = 523.0f, .level = 0.5f,
         .release = 0.005f, .lowpass_from = 3000.0f, .lowpass_to = 3000.0f},
        {.wave = SQUARE, .begin = 0.08f, .length = 0.08f, .pitch_from = 659.0f, .pitch_to = 659.0f, .level = 0.5f,
         .release = 0.005f, .lowpass_from = 3000.0f, .lowpass_to = 3000.0f},
        {.wave = SQUARE, .begin = 0.16f, .length = 0.14f, .pitch_from = 784.0f, .pitch_to = 784.0f, .level = 0.5f,
         .decay = 0.07f, .lowpass_from = 3000.0f, .lowpass_to = 3000.0f},
        {.wave = SINE, .length = 0.3f, .pitch_from = 261.5f, .pitch_to = 392.0f, .level = 0.4f, .decay = 0.15f},
    }},
    {SND_TAP, 0.06f, 0.55f, false, {
        crack(0.8f, 0.03f, 2500.0f),
        {.wave = SINE, .length = 0.06f, .pitch_from = 1800.0f, .pitch_to = 1500.0f, .level = 0.6f,
         .decay = 0.015f},
    }},
    // A ping: a sine with two faint partials, ringing out.
    {SND_TONE, 0.5f, 0.75f, false, {
        {.wave = SINE, .length = 0.5f, .pitch_from = 1000.0f, .pitch_to = 1000.0f, .decay = 0.15f},
        {.wave = SINE, .length = 0.5f, .pitch_from = 2000.0f, .pitch_to = 2000.0f, .level = 0.25f, .decay = 0.07f},
        {.wave = SINE, .length = 0.5f, .pitch_from = 3010.0f, .pitch_to = 3010.0f, .level = 0.1f, .decay = 0.04f},
    }},
    {SND_BLAST2, 0.35f, 0.6f, false, {
        {.wave = NOISE, .length = 0.35f, .pitch_from = 7000.0f, .pitch_to = 2000.0f, .level = 0.9f, .decay = 0.1f,
         .lowpass_from = 7000.0f, .lowpass_to = 1500.0f, .highpass = 600.0f},
        {.wave = SAW, .length = 0.3f, .pitch_from = 320.0f, .pitch_to = 90.0f, .level = 0.5f, .decay = 0.1f,
         .lowpass_from = 1500.0f, .lowpass_to = 600.0f},
    }},
    // The enemy beam dying: the burning buzz runs down.
    {SND_ENEMY_BEAM_END, 0.6f, 0.75f, false, {
        {.wave = SAW, .length = 0.6f, .pitch_from = 220.0f, .pitch_to = 45.0f, .level = 0.8f, .decay = 0.25f,
         .lowpass_from = 1800.0f, .lowpass_to = 300.0f},
        {.wave = SAW, .length = 0.6f, .pitch_from = 221.7f, .pitch_to = 46.0f, .level = 0.6f, .decay = 0.25f,
         .lowpass_from = 1800.0f, .lowpass_to = 300.0f},
        {.wave = NOISE, .length = 0.3f, .pitch_from = 3000.0f, .pitch_to = 300.0f, .level = 0.3f, .decay = 0.12f,
         .lowpass_from = 3000.0f, .lowpass_to = 300.0f},
    }},
    // The charge let go: a resonant sweep that climbs and opens up.
    {SND_WAVE, 0.7f, 0.6f, false, {
        {.wave = SAW, .length = 0.7f, .pitch_from = 120.0f, .pitch_to = 1400.0f, .vibrato_rate = 14.0f,
         .vibrato_depth = 0.04f, .level = 0.8f, .attack = 0.02f, .decay = 0.5f, .lowpass_from = 500.0f,
         .lowpass_to = 7000.0f, .resonance = 2.5f},
        {.wave = SINE, .length = 0.7f, .pitch_from = 240.0f, .pitch_to = 2800.0f, .level = 0.3f, .attack = 0.02f,
         .decay = 0.5f},
        {.wave = NOISE, .length = 0.4f, .level = 0.15f, .decay = 0.1f, .highpass = 3000.0f},
    }},
    {SND_POWERUP, 0.5f, 0.7f, false, {
        jingle_note(SQUARE, 0, 1.0f, 0.5f),        jingle_note(TRIANGLE, 0, 2.0f, 0.3f),
        jingle_note(SQUARE, 1, 1.2599f, 0.5f),     jingle_note(TRIANGLE, 1, 2.5198f, 0.3f),
        jingle_note(SQUARE, 2, 1.4983f, 0.5f),     jingle_note(TRIANGLE, 2, 2.9966f, 0.3f),
        jingle_note(SQUARE, 3, 2.0f, 0.5f),        jingle_note(TRIANGLE, 3, 4.0f, 0.3f),
    }},
    // A bubble: a quick upward glide.
    {SND_BLOP, 0.16f, 0.75f, false, {
        {.wave = SINE, .length = 0.16f, .pitch_from = 220.0f, .pitch_to = 700.0f, .decay = 0.05f},
        {.wave = TRIANGLE, .length = 0.16f, .pitch_from = 220.0f, .pitch_to = 700.0f, .level = 0.3f,
         .decay = 0.05f},
    }},
};

} // namespace

std::span<const SoundRecipe> effect_recipes()
{
    return recipes;
}
