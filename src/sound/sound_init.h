#pragma once

#include "sound/sound_settings.h"

// Sound start-up: the sound settings of the settings file are read once,
// here (see sound_settings.h for what they choose).

// Reads the sound settings, fills the note table, starts the driver and
// loads every sample. With "SoundInit" 0 no driver is started and no wave
// file opened. A wave file that cannot be loaded ends the program.
void init_sound();
