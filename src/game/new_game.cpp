#include "game/new_game.h"

#include "core/game_state.h"
#include "core/player_state.h"
#include "core/tile_map.h"
#include "core/world.h"
#include "display/backdrop_scroll.h"
#include "display/palette.h"
#include "display/playfield.h"
#include "enemies/boss_state.h"
#include "enemies/enemies.h"
#include "game/beam_loops.h"
#include "game/entity_tables.h"
#include "projectiles/enemy_bullets.h"
#include "projectiles/player_bullets.h"
#include "sound/ambience.h"
#include "stages/stage_script.h"

namespace {

constexpr int STAGE_INTRO_TICKS = 100;
constexpr int START_X = PLAYFIELD_CENTRE_X;
constexpr int START_Y = 350000;
constexpr int FLY_IN_START_Y = 700000;
constexpr int FLY_IN_TICKS = 75;
constexpr int FRESH_SHIP_PROTECTION = 220;
constexpr int STARTING_SPARE_SHIPS = 2;

// Timers and weapon state every re-placed ship starts with.
void reset_ship_timers()
{
    player.x = START_X;
    player.charge = 0;
    player.beam_hold_previous = player.beam_hold;
    player.beam_hold = 0;
    player.lightning_timer = 0;
    player.alternate_gun = 0;
    player.aimed_shot_timer = 1;
    player.twin_timer = 1;
    player.primary_delay = 2;
    player.tilt = 0;
}

// The ship at its starting place, under control and unprotected.
void cancel_fly_in()
{
    player.entry_timer = 0;
    player.invulnerable = 0;
    player.y = START_Y;
}

} // namespace

void new_game()
{
    game.new_high_score = NO_NEW_HIGH_SCORE;
    // Every table, the script's channels and the boss record included: a
    // new game begins as the first one after start-up does, whatever the
    // last game left.
    clear_entity_tables();
    stage_start();
    // A fresh structure every game; it stays through the stage transition.
    generate_tile_map();
    game.stage_complete_timer = 0;
    game.game_over_timer = 0;

    player.alive = 1;
    game.score = 0;
    player.primary_delay = 0;
    player.secondary_delay = 0;
    player.swap_target = 0;
    player.swap_timer = -1;
    player.tilt = 0;
    player.charge = 0;
    player.autofire = 0;
    player.autofire_debounce = 0;
    for (int w : {PRIMARY, SECONDARY}) {
        player.weapon_power[w] = 0;
        player.weapon_kind[w] = 0;
    }
    player.beam_hold = 0;
    player.alternate_gun = 0;
    player.lives = STARTING_SPARE_SHIPS;

    // A new game's ship starts under control, unprotected.
    place_ship_after_loss();
    cancel_fly_in();
    boss.core_blast_timer = 0;
}

void stage_start()
{
    // Clouds and capsules drift on into the new stage.
    clear_player_bullets();
    clear_enemy_bullets();
    clear_enemies();
    reset_stage_script();
    game.stage_intro_timer = STAGE_INTRO_TICKS;
    // No enemy beam sound carries over into the new stage.
    beam_firing = 0;
    beam_firing_last = 0;
    stop_beam_loops();
    background_scroll = 0;
    reset_ambience();
    select_stage_palette();
}

void reset_ship_for_stage()
{
    reset_ship_timers();
    cancel_fly_in();
}

void place_ship_after_loss()
{
    reset_ship_timers();
    player.entry_timer = FLY_IN_TICKS;
    player.invulnerable = FRESH_SHIP_PROTECTION;
    player.y = FLY_IN_START_Y;
    for (int w : {PRIMARY, SECONDARY}) {
        player.weapon_kind[w] = 0;
        player.weapon_power[w] = 0;
    }
}
