#include "game/game_tick.h"

#include "core/game_state.h"
#include "core/tile_map.h"
#include "display/stage_backdrop.h"
#include "enemies/run_enemies.h"
#include "game/beam_loops.h"
#include "game/new_game.h"
#include "game/practice.h"
#include "player/controls.h"
#include "player/player_shots.h"
#include "player/player_tick.h"
#include "projectiles/clouds.h"
#include "projectiles/enemy_bullets.h"
#include "projectiles/pickups.h"
#include "projectiles/player_bullets.h"
#include "sound/ambience.h"
#include "stages/stage_script.h"

namespace {

// Returns false when the game-over countdown has run out.
bool count_down_messages()
{
    if (game.game_over_timer > 0) {
        game.game_over_timer--;
        return game.game_over_timer != 1;
    }
    if (game.stage_intro_timer > 0)
        game.stage_intro_timer--;
    return true;
}

} // namespace

TickResult game_tick()
{
    game.tick_count++;
    player_tick();
    run_beam_loops();
    // The music pauses while a stage-complete or game-over message shows.
    if (game.stage_complete_timer == 0 && game.game_over_timer == 0)
        ambience_step();
    read_controls();
    // A practice game is its boss alone, before and after its fall.
    if (!practising())
        run_stage_script();
    run_clouds();
    run_player_bullets();
    run_enemies();
    run_enemy_bullets();
    run_pickups();
    scroll_background();
    advance_tiles();
    check_practice_boss_fallen();

    TickResult result{count_down_messages(), false};

    if (game.stage_complete_timer > 0) {
        game.stage_complete_timer--;
        // A practice game ends with its boss's fall, in its stage.
        if (game.stage_complete_timer <= 1 && practising()) {
            game.stage_complete_timer = 0;
            result.keep_running = false;
        } else if (game.stage_complete_timer <= 1) {
            // Winning the last stage ends the game; that stage is still
            // set up afresh below, like any other.
            if (game.stage == LAST_STAGE)
                result.keep_running = false;
            else
                game.stage++;
            reset_ship_for_stage();
            stage_start();
            reset_ambience();
            game.stage_complete_timer = 0;
            result.stage_transition = true;
        }
    }
    return result;
}
