/*
 * Supplies the recording sound device and settings helpers used by SoundTest. SetUpTestSuite loads
 * the game's samples once through init_sound, SetUp swaps sample_output for the recorder after
 * saving the previous one, and TearDown puts that back, so every request a test causes lands in
 * recorded_requests.
 */
#include "sound_test_support.h"

#include "core/settings_file.h"
#include "sound/ambience.h"
#include "sound/effects.h"
#include "sound/sound_init.h"

#include <allegro.h>

#include <span>

std::vector<SampleRequest> recorded_requests;

void use_sound_settings(const std::string& lines)
{
    // The section header puts the given lines in the game's settings section of Allegro's
    // in-memory configuration.
    const std::string text = std::string("[") + SETTINGS_SECTION + "]\n" + lines;
    set_config_data(text.c_str(), static_cast<int>(text.size()));
}

namespace {

void destroy_samples(std::span<SAMPLE*> samples)
{
    for (SAMPLE*& sample : samples) {
        if (sample)
            destroy_sample(sample);
        // Nulling each entry lets SoundTest::SetUpTestSuite load the samples again.
        sample = nullptr;
    }
}

} // namespace

void release_sound_samples()
{
    destroy_samples(effect_samples);
    destroy_samples(ambience_samples);
}

bool driver_starts()
{
    return true;
}

bool driver_fails()
{
    return false;
}

void record_request(const SampleRequest& request)
{
    recorded_requests.push_back(request);
}

void SoundTest::SetUpTestSuite()
{
    // Samples loaded by an earlier suite are reused.
    if (effect_samples[FIRST_EFFECT])
        return;
    const SampleOutput saved = sample_output;
    sample_output = {driver_starts, record_request};
    use_sound_settings("");
    init_sound();
    sample_output = saved;
}

void SoundTest::SetUp()
{
    library_output = sample_output;
    sample_output = {driver_starts, record_request};
    recorded_requests.clear();
    sound_enabled = 1;
    effect_volume = MAX_SOUND_VOLUME;
    music_volume = MAX_SOUND_VOLUME;
    stereo_mode = 2;
}

void SoundTest::TearDown()
{
    sample_output = library_output;
}

void expect_request(const SampleRequest& actual, const SampleRequest& expected)
{
    EXPECT_EQ(actual.action, expected.action);
    EXPECT_EQ(actual.sample, expected.sample);
    // Other actions are compared by action and sample alone.
    if (expected.action == SampleAction::PLAY) {
        EXPECT_EQ(actual.volume, expected.volume);
        EXPECT_EQ(actual.pan, expected.pan);
        EXPECT_EQ(actual.frequency, expected.frequency);
        EXPECT_EQ(actual.loop, expected.loop);
    }
}
