/*
 * Checks run_beam_loops, which starts and stops two looping sounds. The enemy beam loop follows
 * changes from beam_firing_last to beam_firing, and the ship beam loop follows changes from
 * player.beam_hold_previous to player.beam_hold. Each test sets the flags, runs the function once
 * and compares the recorded sample requests in order. Further tests cover effect-volume scaling,
 * an effect volume of zero, and the stops a stage start makes.
 */
#include "sound_test_support.h"

#include "core/player_state.h"
#include "game/beam_loops.h"
#include "game/new_game.h"
#include "projectiles/enemy_bullets.h"
#include "sound/effects.h"
#include "sound/sound_init.h"

#include <vector>

namespace {

using BeamLoopTest = SoundTest;

SampleRequest play(int effect, int volume, int frequency, bool loop)
{
    // Loops are requested at the centre pan whatever the stereo mode.
    return {SampleAction::PLAY, effect_samples[effect], volume, CENTRE_PAN, frequency, loop};
}

SampleRequest stop(int effect)
{
    return {SampleAction::STOP, effect_samples[effect]};
}

void expect_requests(const std::vector<SampleRequest>& expected)
{
    // On a size mismatch, ASSERT_EQ returns from this helper before either list is indexed past
    // its end, and the calling test carries on.
    ASSERT_EQ(recorded_requests.size(), expected.size());
    for (size_t i = 0; i < expected.size(); i++)
        expect_request(recorded_requests[i], expected[i]);
}

struct BeamCase {
    int firing_last;
    int firing;
    int hold_previous;
    int hold;
    std::vector<SampleRequest> requests;
    int hold_previous_after;
};

TEST_F(BeamLoopTest, StartsAndStopsTheLoopsOnTheEdgesOfTheirFlags)
{
    // When the enemy beam stops, its end sound also plays once. Any nonzero hold counts as held: 0
    // to 3 starts the ship loop, 5 to 0 stops it, and 5 to 6 asks for nothing and leaves
    // beam_hold_previous at 5. Where both loops change, the enemy's request comes first.
    const BeamCase cases[] = {
        {0, 1, 0, 0, {play(SND_ENEMY_BEAM_LOOP, 150, 550, true)}, 0},
        {1, 0, 0, 0, {stop(SND_ENEMY_BEAM_LOOP), play(SND_ENEMY_BEAM_END, 150, 550, false)}, 0},
        {1, 1, 0, 0, {}, 0},
        {0, 0, 0, 3, {play(SND_SHIP_BEAM_LOOP, 200, 1500, true)}, 0},
        {0, 0, 5, 0, {stop(SND_SHIP_BEAM_LOOP)}, 0},
        {0, 0, 5, 6, {}, 5},
        {0, 1, 7, 0, {play(SND_ENEMY_BEAM_LOOP, 150, 550, true), stop(SND_SHIP_BEAM_LOOP)}, 0},
    };
    for (const BeamCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "enemy " << c.firing_last << "->" << c.firing << ", ship "
                                        << c.hold_previous << "->" << c.hold);
        recorded_requests.clear();
        beam_firing_last = c.firing_last;
        beam_firing = c.firing;
        player.beam_hold_previous = c.hold_previous;
        player.beam_hold = c.hold;
        run_beam_loops();
        expect_requests(c.requests);
        EXPECT_EQ(player.beam_hold_previous, c.hold_previous_after);
    }
}

TEST_F(BeamLoopTest, LoopsFollowTheEffectVolumeButAlwaysSoundCentred)
{
    effect_volume = 60;
    stereo_mode = STEREO_EXCHANGED;
    beam_firing_last = 0;
    beam_firing = 1;
    player.beam_hold_previous = 0;
    player.beam_hold = 1;
    run_beam_loops();
    // At effect volume 60 the volumes scale to 150 * 60 / 100 = 90 and 200 * 60 / 100 = 120, and
    // the exchanged stereo mode still leaves the pan centred.
    expect_requests({play(SND_ENEMY_BEAM_LOOP, 90, 550, true), play(SND_SHIP_BEAM_LOOP, 120, 1500, true)});
}

TEST_F(BeamLoopTest, EffectVolumeZeroLeavesTheLoopsAndTheirFlagsAlone)
{
    effect_volume = 0;
    beam_firing_last = 0;
    beam_firing = 1;
    player.beam_hold_previous = 4;
    player.beam_hold = 0;
    run_beam_loops();
    // No request is made, and beam_hold_previous keeps its value of 4.
    EXPECT_TRUE(recorded_requests.empty());
    EXPECT_EQ(player.beam_hold_previous, 4);
}

TEST_F(BeamLoopTest, AStageStartSilencesABeamStillSounding)
{
    beam_firing_last = 1;
    beam_firing = 1;
    stage_start();
    EXPECT_EQ(beam_firing, 0);
    EXPECT_EQ(beam_firing_last, 0);
    // stage_start clears both enemy flags and stops both loops, the enemy's first.
    expect_requests({stop(SND_ENEMY_BEAM_LOOP), stop(SND_SHIP_BEAM_LOOP)});
}

} // namespace
