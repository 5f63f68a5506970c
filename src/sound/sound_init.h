#pragma once

#include <cstdint>

// Sound start-up and the sound settings of the settings file, read once by
// init_sound.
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

// Reads the sound settings, fills the note table, starts the driver and
// loads every sample. With "SoundInit" 0 no driver is started and no wave
// file opened. A wave file that cannot be loaded ends the program.
void init_sound();
