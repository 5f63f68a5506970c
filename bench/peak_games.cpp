/*
 * Builds repeatable games for the peak benchmark. start seeds the random sequence, sets up a game
 * and creates either a stress load or autopilot keys from the same seed, and before_tick feeds
 * that input each tick.
 */
#include "peak_games.h"

#include "core/angles.h"
#include "core/game_state.h"
#include "core/player_state.h"
#include "core/random.h"
#include "game/game_loop.h"
#include "game/prepare_graphics.h"
#include "game/settings.h"
#include "replay/scenario.h"

#include <allegro.h>

namespace {

constexpr int DIFFICULTY = 1;
constexpr int FIRST_STAGE_PLAYED = 1;

} // namespace

void prepare_headless_once()
{
    // A static flag, so repeated starts prepare the data only once.
    static bool prepared = false;
    if (prepared)
        return;
    // Points the settings file at /dev/null, so the settings read are empty.
    set_config_file("/dev/null");
    init_trig_tables();
    prepare_graphics_headless();
    read_key_bindings();
    prepared = true;
}

PeakGame PeakGame::stress(unsigned seed)
{
    PeakGame peak;
    peak.seed_ = seed;
    peak.stressed_ = true;
    return peak;
}

PeakGame PeakGame::autopilot(unsigned seed)
{
    PeakGame peak;
    peak.seed_ = seed;
    return peak;
}

void PeakGame::start()
{
    prepare_headless_once();
    seed_random(seed_);
    game.difficulty = DIFFICULTY;
    game.start_stage = FIRST_STAGE_PLAYED;
    set_up_game_from_menu();
    // emplace replaces any input left from a previous start, so each start begins its input
    // afresh.
    if (stressed_)
        load_.emplace(seed_);
    else
        keys_.emplace(InputSource::autopilot(seed_));
}

void PeakGame::before_tick()
{
    player.invulnerable = ALWAYS_PROTECTED;
    if (keys_)
        press_actions(keys_->next().held);
    if (load_)
        load_->fill();
}
