/*
 * Reads the sound settings once, fills the note table and, unless "SoundInit" is 0, starts the
 * driver through sample_output and loads every effect and ambience sample; sound_enabled ends as 1
 * only when the driver started.
 */
#include "sound/sound_init.h"

#include "core/data_directory.h"
#include "core/data_files.h"
#include "core/fatal_error.h"
#include "core/settings_file.h"
#include "core/wav_check.h"
#include "sound/ambience.h"
#include "sound/effects.h"
#include "sound/note_freq.h"
#include "sound/sample_output.h"

#include <allegro.h>

#include <algorithm>
#include <optional>
#include <string>

namespace {

constexpr int DEFAULT_STEREO_MODE = 2;

int read_volume(const char* key)
{
    // A missing key reads as full volume, and stored values are held to 0..100, so 150 reads as
    // 100 and -5 as 0.
    return std::clamp(get_config_int(SETTINGS_SECTION, key, MAX_SOUND_VOLUME), 0, MAX_SOUND_VOLUME);
}

std::string wave_path(const char* directory, const char* name)
{
    return data_path((std::string(directory) + name + WAVE_EXTENSION).c_str());
}

// A sample the game can use, or the end of the program saying why not.
SAMPLE* load_checked_sample(const std::string& path, const char* failure)
{
    std::optional<std::string> problem = wav_file_problem(path.c_str());
    // The file is checked first and handed to the library only when the check finds nothing; the
    // error text is the check's problem or, when the library failed, a fixed one.
    SAMPLE* sample = problem ? nullptr : load_sample(path.c_str());
    if (!sample)
        fatal_error("%s %s\n%s", failure, path.c_str(), problem.value_or("the library cannot read it").c_str());
    return sample;
}

// Every wave file is needed, even when no driver started: the game must
// find its data whether or not it can be heard.
void load_samples()
{
    for (int id = FIRST_EFFECT; id <= LAST_EFFECT; id++)
        effect_samples[id] = load_checked_sample(wave_path(EFFECT_DIRECTORY, effect_names[id]),
                                                 "Error: Unable to load sound file:");
    for (int id = 0; id < AMBIENCE_SAMPLE_COUNT; id++)
        ambience_samples[id] = load_checked_sample(wave_path(AMBIENCE_DIRECTORY, ambience_names[id]),
                                                   "Error: Unable to load ambience file:");
}

} // namespace

void init_sound()
{
    effect_volume = read_volume("EffectVolume");
    music_volume = read_volume("MusicVolume");
    const int sound_wanted = get_config_int(SETTINGS_SECTION, "SoundInit", 1);
    stereo_mode = get_config_int(SETTINGS_SECTION, "StereoMode", DEFAULT_STEREO_MODE);
    fill_note_freq();

    sound_enabled = 1;
    // With "SoundInit" 0 start-up stops here, with no driver started and no sample loaded.
    if (sound_wanted == 0) {
        sound_enabled = 0;
        return;
    }
    // A driver that fails only turns the sound off; the samples still load.
    if (!sample_output.start_driver())
        sound_enabled = 0;
    load_samples();
}
