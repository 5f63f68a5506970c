/*
 * Captures and puts back everything a game's start depends on. replay_start_now reads the random
 * position, the menu's choices, which sound parts run, the speed and the values earlier games
 * leave behind. restore_replay_start writes back all of these but the version and the speed.
 * carried_over_now and restore_carried_over mirror each other field by field, so a field added to
 * one must be added to the other. forget_earlier_games resets the carried-over values to a default
 * CarriedOver's, keeping the high scores and the bindings.
 */
#include "game/replay_start.h"

#include "core/game_state.h"
#include "core/player_state.h"
#include "display/backdrop_scroll.h"
#include "game/game_version.h"
#include "sound/ambience.h"
#include "sound/sample_output.h"
#include "sound/sound_init.h"

namespace {

CarriedOver carried_over_now()
{
    CarriedOver c;
    c.side = player.side;
    c.tick_count = game.tick_count;
    for (int d = 0; d < DIFFICULTY_COUNT; d++)
        c.high_scores[d] = game.high_scores[d];
    for (int i = 0; i < KEY_BINDING_COUNT; i++)
        c.bindings[i] = binding_at(bindings, i);
    for (int channel = 0; channel < TRACK_COUNT; channel++) {
        c.track_volume[channel] = track_volume[channel];
        c.track_transpose[channel] = track_transpose[channel];
    }
    c.small_grid_scroll = small_grid_scroll;
    c.large_grid_sway = large_grid_sway;
    c.small_grid_sway = small_grid_sway;
    return c;
}

void restore_carried_over(const CarriedOver& c)
{
    player.side = c.side;
    // Only the low 8 bits of the kept count come back.
    game.tick_count = static_cast<uint8_t>(c.tick_count);
    for (int d = 0; d < DIFFICULTY_COUNT; d++)
        game.high_scores[d] = c.high_scores[d];
    for (int i = 0; i < KEY_BINDING_COUNT; i++)
        binding_at(bindings, i) = c.bindings[i];
    for (int channel = 0; channel < TRACK_COUNT; channel++) {
        track_volume[channel] = c.track_volume[channel];
        track_transpose[channel] = c.track_transpose[channel];
    }
    small_grid_scroll = c.small_grid_scroll;
    large_grid_sway = c.large_grid_sway;
    small_grid_sway = c.small_grid_sway;
}

// Throws each request away; it is the output when sound must run but stay unheard.
void drop_request(const SampleRequest&) {}

// A part that did not run then is silenced; a part that ran then but
// cannot run here (no device, or its volume at 0) runs, and with it all the
// sound, into nothing.
void run_sound_as_recorded(bool music, bool effects)
{
    // Parts the recording did not run are silenced first, whatever this program could play.
    if (!music)
        music_volume = 0;
    if (!effects)
        effect_volume = 0;
    // If the parts that now run are exactly the recorded ones, the sound stays on its real output.
    if (music_runs() == music && effects_run() == effects)
        return;
    // Otherwise the output is swapped for drop_request before sound is enabled. For example, music
    // recorded but no device here: music_volume goes to the maximum, so the music runs as recorded
    // and is never heard.
    sample_output.send = drop_request;
    sound_enabled = 1;
    if (music)
        music_volume = MAX_SOUND_VOLUME;
    if (effects)
        effect_volume = MAX_SOUND_VOLUME;
}

} // namespace

ReplayStart replay_start_now()
{
    ReplayStart start;
    start.game_version = game_version;
    // Kept so that restore_random_position can resume the sequence at the same point.
    start.random = random_position();
    start.difficulty = game.difficulty;
    start.stage = game.start_stage;
    start.practice_boss = game.practice_boss;
    start.music = music_runs();
    start.effects = effects_run();
    start.speed = game_speed;
    start.carried = carried_over_now();
    return start;
}

void restore_replay_start(const ReplayStart& start)
{
    restore_random_position(start.random);
    game.difficulty = start.difficulty;
    game.start_stage = start.stage;
    game.practice_boss = start.practice_boss;
    run_sound_as_recorded(start.music, start.effects);
    restore_carried_over(start.carried);
}

void forget_earlier_games()
{
    const CarriedOver now = carried_over_now();
    // A default-constructed CarriedOver holds the fresh values; only the high scores and bindings
    // are taken from the current state.
    CarriedOver fresh;
    fresh.high_scores = now.high_scores;
    fresh.bindings = now.bindings;
    restore_carried_over(fresh);
}
