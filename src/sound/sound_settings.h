#pragma once

#include <cstdint>

// What the sound settings chose and whether the sound is up: what the
// music, the effects and start-up all read.

constexpr int MAX_SOUND_VOLUME = 100;
// "StereoMode": every effect in the centre, or left and right exchanged;
// any other value is normal stereo.
constexpr int STEREO_CENTRED = 1;
constexpr int STEREO_EXCHANGED = 3;

// 1 once the sound is up; while 0 every play request is dropped.
extern uint8_t sound_enabled;
// Percentages 0..100; 0 silences the effects (and beam loops) or the music.
extern int effect_volume;
extern int music_volume;
extern int stereo_mode;

// Whether the music sequencer runs, and whether the effects and the beam
// loops do. Both change the game's course, heard or not: the sequencer
// draws from the game's random sequence, and the beam loops keep the
// ship's beam state.
bool music_runs();
bool effects_run();
