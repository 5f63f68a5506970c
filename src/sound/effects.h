#pragma once

struct SAMPLE;

// Effect identifiers; each names its wave file in effect_names.
enum EffectId {
    SND_BANG = 1,
    SND_BIGBANG,
    SND_FIRE,
    SND_FIRE2,
    SND_BLAST,
    SND_ZAP,
    SND_BEAM1,
    SND_ENEMY_BEAM_LOOP,
    SND_CIRCLE,
    SND_LIGHTNING,
    SND_SHIP_BEAM_LOOP,
    SND_SHOT,
    SND_POP,
    SND_BLIP,
    SND_BLIP2,
    SND_TAP,
    SND_TONE,
    SND_BLAST2,
    SND_ENEMY_BEAM_END,
    SND_WAVE,
    SND_POWERUP,
    SND_BLOP,
};

constexpr int FIRST_EFFECT = SND_BANG;
constexpr int LAST_EFFECT = SND_BLOP;
// Indexed by identifier; entry 0 is unused.
constexpr int EFFECT_SLOTS = LAST_EFFECT + 1;

// The wave file of each effect is ".//wavs//" + name + ".wav".
extern const char* const effect_names[EFFECT_SLOTS];
extern SAMPLE* effect_samples[EFFECT_SLOTS];

constexpr int CENTRE_PAN = 127;

// Plays an effect once at full effect volume, placed in the stereo field by
// its playfield `side` and its x (thousandths of a pixel). Frequency is in
// thousandths of the recorded rate.
void play_effect(int side, int effect, int frequency, int x);
// The same with a volume 0..255, scaled by the effect volume setting.
void play_effect_volume(int side, int effect, int frequency, int volume, int x);
// One sound of the music's or of the effects at their volume now, so a
// player who sets it hears it at once.
void play_volume_check(bool music);
