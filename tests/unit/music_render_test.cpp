/*
 * Renders the sound of recorded games offline and checks it as interleaved stereo floats. A
 * recorded game yields timed sample requests, mix_requests turns them into a StereoMix with frame
 * f at indices 2f and 2f+1, and tick_start_frame maps a tick to its first frame. MusicRenderTest
 * checks when the music starts, its loudness and the player's shots. MixerTest feeds hand-made
 * requests on a 10 ms test sample to check volume, pan, pitch, looping and STOP. The first fixture
 * saves and restores the global sound output and settings, so recordings do not leak into other
 * tests.
 */
#include "game_recording.h"
#include "input_source.h"
#include "sound_test_support.h"

#include "sound/effects.h"
#include "sound/sample_mixer.h"
#include "sound/sound_init.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

class MusicRenderTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Saves the output and the three sound settings, since recording a game turns the sound
        // on.
        saved = sample_output;
        saved_sound = {sound_enabled, music_volume, effect_volume};
    }
    // The recording turns the sound on and leaves its player's last keys
    // held; a game played by a later test would otherwise draw the music's
    // notes from its random sequence, and fire.
    void TearDown() override
    {
        press_actions(0);
        sample_output = saved;
        sound_enabled = static_cast<uint8_t>(saved_sound[0]);
        music_volume = saved_sound[1];
        effect_volume = saved_sound[2];
    }

private:
    SampleOutput saved{};
    std::array<int, 3> saved_sound{};
};

TEST_F(MusicRenderTest, TheMusicStartsOnTick47AndNeverClips)
{
    release_sound_samples();
    start_recording_game(false);
    // 2400 ticks of stage 1 with seed 3 and no player.
    constexpr int ticks = 40 * 60;
    const StereoMix mix = mix_requests(record_game({.stage = 1, .seed = 3, .ticks = ticks, .random_player = {}, .autopilot = {}}), ticks);

    // Index 2 × tick_start_frame(46) is the first sample of the 47th tick, since ticks count from
    // 0. Everything before it must be silent, and something must sound before tick 47 begins.
    const long first_note = 2 * tick_start_frame(46);
    EXPECT_TRUE(std::all_of(mix.begin(), mix.begin() + first_note, [](float v) { return v == 0.0f; }));
    EXPECT_TRUE(std::any_of(mix.begin() + first_note, mix.begin() + 2 * tick_start_frame(47),
                            [](float v) { return v != 0.0f; }));
    float peak = 0.0f;
    double energy = 0.0;
    for (float value : mix) {
        peak = std::max(peak, std::fabs(value));
        energy += static_cast<double>(value) * value;
    }
    // A peak below 1.0 means no sample clipped. An RMS above 0.02 over the whole mix means the
    // music is actually audible.
    EXPECT_LT(peak, 1.0f);
    EXPECT_GT(std::sqrt(energy / static_cast<double>(mix.size())), 0.02);
}

TEST_F(MusicRenderTest, ThePlayersShotsAreHeardOnlyWhenSomeonePlays)
{
    release_sound_samples();
    start_recording_game(true);
    constexpr int ticks = 40 * 5;
    // Counts requests for the fire sample in five stage ticks. An empty autopilot means no one
    // plays, and 1u lets the autopilot play.
    const auto shots_heard = [](std::optional<unsigned> autopilot) {
        const std::vector<TimedRequest> requests =
            record_game({.stage = 1, .seed = 3, .ticks = ticks, .random_player = {}, .autopilot = autopilot});
        return std::count_if(requests.begin(), requests.end(),
                             [](const TimedRequest& r) { return r.request.sample == effect_samples[SND_FIRE]; });
    };
    EXPECT_EQ(shots_heard(std::nullopt), 0);
    EXPECT_GT(shots_heard(1u), 0);
}

// A sample that holds half of full scale for 10 ms.
class MixerTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A 16-bit mono sample, RENDER_RATE / 100 frames long, which is 10 ms. Allegro's 16-bit
        // samples are unsigned around 0x8000, so 0x8000 + 0x4000 is half of full scale.
        sample = create_sample(16, 0, RENDER_RATE, RENDER_RATE / 100);
        std::fill_n(static_cast<unsigned short*>(sample->data), sample->len, 0x8000 + 0x4000);
    }
    void TearDown() override { destroy_sample(sample); }

    SampleRequest play(int volume, int pan, int frequency, bool loop) const
    {
        return {SampleAction::PLAY, sample, volume, pan, frequency, loop};
    }

    SAMPLE* sample = nullptr;
};

struct PanCase {
    int volume;
    int pan;
    float left;
    float right;
};

TEST_F(MixerTest, VolumeAndPanAreLinearGainsWithTheCentreAtHalf)
{
    // Gain = volume/255 × pan share × the sample's 0.5. Pan 0 sends everything left and pan 255
    // everything right. At pan 127 the split is 128/255 left and 127/255 right. Volume 51 gives
    // 0.2 × 0.5 = 0.1.
    const PanCase cases[] = {
        {255, 0, 0.5f, 0.0f},
        {255, 255, 0.0f, 0.5f},
        {255, 127, 0.5f * 128 / 255, 0.5f * 127 / 255},
        {51, 0, 0.1f, 0.0f},
    };
    for (const PanCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "volume " << c.volume << ", pan " << c.pan);
        const StereoMix mix = mix_requests({{0, play(c.volume, c.pan, 1000, false)}}, 1);
        // Indices 100 and 101 are the left and right channels of frame 50, well inside the sample.
        EXPECT_NEAR(mix[100], c.left, 1e-4);
        EXPECT_NEAR(mix[101], c.right, 1e-4);
    }
}

TEST_F(MixerTest, OneShotsEndLoopsRunUntilStopped)
{
    const long sample_frames = static_cast<long>(sample->len);
    // Frequency 1000 plays at normal speed: the last frame of the sample sounds, and the frame
    // after it is silent.
    const StereoMix once = mix_requests({{0, play(255, 0, 1000, false)}}, 4);
    EXPECT_NE(once[2 * (sample_frames - 1)], 0.0f);
    EXPECT_EQ(once[2 * sample_frames], 0.0f);

    const StereoMix faster = mix_requests({{0, play(255, 0, 2000, false)}}, 4);
    // At frequency 2000 the sample plays twice as fast and is over by just past half its length.
    EXPECT_EQ(faster[2 * (sample_frames / 2 + 1)], 0.0f);

    // A loop keeps sounding up to the last frame of tick 2. The STOP request at tick 3 silences it
    // from that tick's first frame.
    const StereoMix looped =
        mix_requests({{0, play(255, 0, 1000, true)}, {3, {SampleAction::STOP, sample}}}, 4);
    EXPECT_NE(looped[2 * (tick_start_frame(3) - 1)], 0.0f);
    EXPECT_EQ(looped[2 * tick_start_frame(3)], 0.0f);
}

} // namespace
