/*
 * Turns the game's effect calls into play requests for the sample output. Each request carries the
 * loaded sample, a volume scaled by the effect volume setting, and a pan. The pan comes from the
 * playfield side and the x position and is then changed by the stereo setting. Also plays one
 * check sound at the current music or effect volume.
 */
#include "sound/effects.h"

#include "core/world.h"
#include "sound/ambience.h"
#include "sound/sample_output.h"
#include "sound/sound_settings.h"

#include <algorithm>

// Indexed by EffectId, so slot 0 is left null.
const char* const effect_names[EFFECT_SLOTS] = {
    nullptr, "bang",   "bigbang", "fire", "fire2", "blast", "zap",    "beam1",  "beam2",  "circle",  "pbeam2", "pbeam1",
    "shot",  "pop",    "blip",    "blip2", "tap",  "tone",  "blast2", "beam3",  "wave",   "powerup", "blop",
};

SAMPLE* effect_samples[EFFECT_SLOTS];

namespace {

constexpr int PLAYFIELD_RIGHT_EDGE = PLAYFIELD_WIDTH * UNITS_PER_PIXEL;
// A playfield spans pans 0..100; the right one starts at the centre.
constexpr int UNITS_PER_PAN_STEP = 3200;
constexpr int RIGHT_PLAYFIELD_PAN = 127;
constexpr int FULL_RIGHT_PAN = 255;
constexpr int FULL_EFFECT_VOLUME = 250;

// Pan 0..255 after the stereo setting.
int effect_pan(int side, int x)
{
    // Things just outside their playfield sound at its edge, never over in
    // the other playfield's half of the stereo field.
    int pan = std::clamp(x, 0, PLAYFIELD_RIGHT_EDGE) / UNITS_PER_PAN_STEP;
    // For example, x = 160000 gives pan 50. On side 1 this becomes 177, and with the stereo sides
    // exchanged it becomes 78.
    if (side == 1)
        pan += RIGHT_PLAYFIELD_PAN;
    switch (stereo_mode) {
    case STEREO_CENTRED:
        return CENTRE_PAN;
    case STEREO_EXCHANGED:
        return FULL_RIGHT_PAN - pan;
    default:
        return pan;
    }
}

} // namespace

void play_effect(int side, int effect, int frequency, int x)
{
    play_effect_volume(side, effect, frequency, FULL_EFFECT_VOLUME, x);
}

void play_effect_volume(int side, int effect, int frequency, int volume, int x)
{
    if (!effects_run())
        return;
    // The product is taken before the division, so low volumes are not lost to rounding early.
    sample_output.send({SampleAction::PLAY, effect_samples[effect], effect_volume * volume / MAX_SOUND_VOLUME,
                        effect_pan(side, x), frequency, false});
}

void play_volume_check(bool music)
{
    // A frequency of 1000 thousandths plays the sample at the rate it was recorded.
    constexpr int RECORDED_RATE = 1000;
    if (!sound_enabled)
        return;
    const int volume = music ? music_volume : effect_volume;
    // Music is checked with the AMB_START ambience sample.
    SAMPLE* const sample = music ? ambience_samples[0] : effect_samples[SND_BLIP];
    sample_output.send(
        {SampleAction::PLAY, sample, FULL_EFFECT_VOLUME * volume / MAX_SOUND_VOLUME, CENTRE_PAN, RECORDED_RATE, false});
}
