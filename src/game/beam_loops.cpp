/*
 * Turns changes in the beam flags into sample commands: each tick compares a beam's state with its
 * previous one, starts its centred loop when the beam begins and stops it when the beam ends.
 */
#include "game/beam_loops.h"

#include "core/player_state.h"
#include "projectiles/enemy_bullets.h"
#include "sound/effects.h"
#include "sound/sample_output.h"
#include "sound/sound_init.h"

namespace {

constexpr int ENEMY_BEAM_FREQUENCY = 550;
constexpr int ENEMY_BEAM_VOLUME = 150;
constexpr int PLAYER_BEAM_FREQUENCY = 1500;
constexpr int PLAYER_BEAM_VOLUME = 200;

void play_centred(int effect, int volume, int frequency, bool loop)
{
    sample_output.send({SampleAction::PLAY, effect_samples[effect], volume, CENTRE_PAN, frequency, loop});
}

void stop(int effect)
{
    sample_output.send({SampleAction::STOP, effect_samples[effect]});
}

void run_enemy_beam_loop()
{
    // The volume is scaled by effect_volume's share of MAX_SOUND_VOLUME, so full effect volume
    // plays the enemy beam at 150.
    const int volume = effect_volume * ENEMY_BEAM_VOLUME / MAX_SOUND_VOLUME;
    // Only a change from 0 to exactly 1 starts the enemy loop; when the flag returns to 0, the end
    // sound plays at the same volume and pitch.
    if (beam_firing_last == 0 && beam_firing == 1)
        play_centred(SND_ENEMY_BEAM_LOOP, volume, ENEMY_BEAM_FREQUENCY, true);
    if (beam_firing_last != 0 && beam_firing == 0) {
        stop(SND_ENEMY_BEAM_LOOP);
        play_centred(SND_ENEMY_BEAM_END, volume, ENEMY_BEAM_FREQUENCY, false);
    }
}

void run_player_beam_loop()
{
    if (player.beam_hold_previous == 0 && player.beam_hold > 0)
        play_centred(SND_SHIP_BEAM_LOOP, effect_volume * PLAYER_BEAM_VOLUME / MAX_SOUND_VOLUME, PLAYER_BEAM_FREQUENCY,
                     true);
    if (player.beam_hold_previous != 0 && player.beam_hold == 0) {
        stop(SND_SHIP_BEAM_LOOP);
        // The player loop clears its own previous-hold value after stopping, and it has no end
        // sound.
        player.beam_hold_previous = 0;
    }
}

} // namespace

void run_beam_loops()
{
    if (!effects_run())
        return;
    run_enemy_beam_loop();
    run_player_beam_loop();
}

void stop_beam_loops()
{
    if (!sound_enabled)
        return;
    stop(SND_ENEMY_BEAM_LOOP);
    stop(SND_SHIP_BEAM_LOOP);
}
