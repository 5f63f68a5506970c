/*
 * The shared sound state and the two checks that read it.
 */
#include "sound/sound_settings.h"

uint8_t sound_enabled;
int effect_volume;
int music_volume;
int stereo_mode;

bool music_runs()
{
    return sound_enabled && music_volume != 0;
}

bool effects_run()
{
    return sound_enabled && effect_volume != 0;
}
