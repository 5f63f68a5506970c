/*
 * Feeds the configuration reader a settings section built in memory, then runs the start-up steps
 * with a sample output whose driver always counts as started and whose requests go to the caller's
 * function.
 */
#include "game/headless_sound.h"

#include "core/angles.h"
#include "core/settings_file.h"
#include "game/prepare_graphics.h"
#include "game/settings.h"
#include "sound/sound_init.h"

#include <allegro.h>

#include <string>

namespace {

bool driver_started()
{
    return true;
}

} // namespace

void start_headless_with_sound(bool effects, void (*send)(const SampleRequest&))
{
    const std::string settings = std::string("[") + SETTINGS_SECTION + "]\nSoundInit = 1\nStereoMode = 2\n" +
                                 "MusicVolume = 100\nEffectVolume = " + (effects ? "100" : "0") + "\n";
    set_config_data(settings.c_str(), static_cast<int>(settings.size()));
    init_trig_tables();
    // Graphics are made once per program, so a later headless start reuses them.
    if (!graphics_prepared())
        prepare_graphics_headless();
    sample_output = {driver_started, send};
    init_sound();
    read_key_bindings();
}
