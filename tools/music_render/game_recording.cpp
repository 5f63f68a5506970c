/*
 * Records every sample request a game makes, stamped with the tick that made it.
 * start_recording_game hooks record into the headless sound set-up. record_game points the shared
 * recording pointer at its own vector, runs the ticks and then clears the pointer again, so
 * requests made outside a recording are dropped.
 */
#include "game_recording.h"

#include "input_source.h"

#include "core/game_state.h"
#include "core/player_state.h"
#include "core/random.h"
#include "game/headless_sound.h"
#include "game/new_game.h"
#include "game/play_step.h"
#include "game/replay_start.h"

namespace {

std::vector<TimedRequest>* recording;
int recording_tick;

void record(const SampleRequest& request)
{
    if (recording)
        recording->push_back({recording_tick, request});
}

} // namespace

void start_recording_game(bool effects)
{
    start_headless_with_sound(effects, record);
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
    // recording_tick is the loop counter itself, so record stamps each request with the tick being
    // played.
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
