/*
 * Holds the single game record and the difficulty names, and starts the stage-complete countdown.
 */
#include "core/game_state.h"

GameState game;

namespace {

constexpr int STAGE_COMPLETE_TICKS = 250;

} // namespace

const char* const difficulty_names[DIFFICULTY_COUNT] = {"EASY", "NORMAL", "HARD"};

void start_stage_complete()
{
    game.stage_complete_timer = STAGE_COMPLETE_TICKS;
}
