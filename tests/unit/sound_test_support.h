#pragma once

#include "sound/sample_output.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Every request the game made of the sample player since the test began.
extern std::vector<SampleRequest> recorded_requests;

// Replaces the settings file with these "Misc" lines, e.g. "SoundInit = 0\n".
void use_sound_settings(const std::string& lines);

// Frees the loaded samples, so that a test can start the sound again
// without losing the first ones.
void release_sound_samples();

// A sound device that always starts, or never does.
bool driver_starts();
bool driver_fails();
void record_request(const SampleRequest& request);

// Runs a test against a recording sound device instead of the library's:
// the game's samples are loaded once, and each test starts with sound on,
// both volumes full, normal stereo and nothing recorded.
class SoundTest : public testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

private:
    SampleOutput library_output{};
};

// Compares the parts of a request that a player hears.
void expect_request(const SampleRequest& actual, const SampleRequest& expected);
