#include "game_recording.h"

#include "input_source.h"

#include "core/angles.h"
#include "core/game_state.h"
#include "core/player_state.h"
#include "core/random.h"
#include "core/settings_file.h"
#include "game/new_game.h"
#include "game/play_step.h"
#include "game/prepare_graphics.h"
#include "game/replay_start.h"
#include "game/scenario.h"
#include "game/settings.h"
#include "sound/sound_init.h"

#include <allegro.h>

#include <cstdlib>
#include <string>

namespace {

std::vector<TimedRequest>* recording;
int recording_tick;

bool driver_started()
{
    return true;
}

void record(const SampleRequest& request)
{
    if (recording)
        recording->push_back({recording_tick, request});
}

} // namespace

void start_recording_game(bool effects)
{
    const std::string settings = std::string("[") + SETTINGS_SECTION + "]\nSoundInit = 1\nStereoMode = 2\n" +
                                 "MusicVolume = 100\nEffectVolume = " + (effects ? "100" : "0") + "\n";
    set_config_data(settings.c_str(), static_cast<int>(settings.size()));
    init_trig_tables();
    // The graphics are made once per program, as the game makes them.
    if (!graphics_prepared())
        prepare_graphics_headless();
    sample_output = {driver_started, record};
    init_sound();
    read_key_bindings();
}

std::vector<TimedRequest> record_game(const RecordingOptions& options)
{
    std::vector<TimedRequest> requests;
    recording = &requests;
    recording_tick = 0;
    forget_earlier_games();
    seed_random(options.seed);
    game.stage = options.stage;
    game.difficulty = options.difficulty;
    new_game();
    InputSource input = InputSource::idle();
    if (options.random_player)
        input = InputSource::random_player(*options.random_player);
    else if (options.autopilot)
        input = InputSource::autopilot(*options.autopilot);
    for (; recording_tick < options.ticks; recording_tick++) {
        press_actions(input.next().held);
        player.invulnerable = ALWAYS_PROTECTED;
        const TickResult tick = play_step([] { return false; });
        if (!tick.keep_running)
            break;
    }
    recording = nullptr;
    return requests;
}
