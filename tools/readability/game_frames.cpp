#include "game_frames.h"

#include "input_source.h"

#include "core/game_state.h"
#include "core/player_state.h"
#include "core/random.h"
#include "display/stage_backdrop.h"
#include "display/tile_drawing.h"
#include "game/new_game.h"
#include "game/play_step.h"
#include "game/replay_start.h"
#include "replay/scenario.h"

namespace {

constexpr unsigned SEED = 1;
constexpr unsigned AUTOPILOT_SEED = 1;
// The tiles move a whole tile in 14 ticks and the stage-1 picture a row in
// two, so samples 55 ticks apart each show the tiles somewhere new.
constexpr int SAMPLES = 8;
constexpr int TICKS_BETWEEN_SAMPLES = 55;

void start_game(int stage)
{
    forget_earlier_games();
    seed_random(SEED);
    game.stage = stage;
    game.difficulty = 1;
    new_game();
}

void draw_backdrop_alone()
{
    draw_background();
    draw_tiles();
}

} // namespace

void for_sampled_backdrops(int stage, const std::function<void()>& look)
{
    start_game(stage);
    InputSource input = InputSource::autopilot(AUTOPILOT_SEED);
    for (int sample = 0; sample < SAMPLES; sample++) {
        for (int tick = 0; tick < TICKS_BETWEEN_SAMPLES; tick++) {
            press_actions(input.next().held);
            player.invulnerable = ALWAYS_PROTECTED;
            if (!play_step([] { return false; }).keep_running)
                return;
        }
        draw_backdrop_alone();
        look();
    }
}

void draw_stage_backdrop(int stage)
{
    start_game(stage);
    draw_backdrop_alone();
}
