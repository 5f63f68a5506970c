// The synthesised samples as the game loads them: loud enough, never
// clipped, free of clicks, and tuned so the music stays music.
#include "sound_measures.h"
#include "sound_test_support.h"

#include "sound/ambience.h"
#include "sound/effects.h"
#include "sound/note_freq.h"

#include <allegro.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <vector>

namespace {

struct NamedSample {
    std::string name;
    const SAMPLE* sample;
};

std::vector<NamedSample> every_sample()
{
    std::vector<NamedSample> all;
    for (int id = FIRST_EFFECT; id <= LAST_EFFECT; id++)
        all.push_back({effect_names[id], effect_samples[id]});
    for (int id = 0; id < AMBIENCE_SAMPLE_COUNT; id++)
        all.push_back({std::string("ambi/") + ambience_names[id], ambience_samples[id]});
    return all;
}

bool loops(const SAMPLE* sample)
{
    return sample == effect_samples[SND_ENEMY_BEAM_LOOP] || sample == effect_samples[SND_SHIP_BEAM_LOOP];
}

using SampleFileTest = SoundTest;

TEST_F(SampleFileTest, EverySampleIsMonoAudibleAndUnclipped)
{
    for (const NamedSample& s : every_sample()) {
        SCOPED_TRACE(s.name);
        ASSERT_EQ(s.sample->bits, 16);
        ASSERT_EQ(s.sample->stereo, 0);
        const std::vector<float> values = sample_values(s.sample);
        float peak = 0.0f;
        for (float value : values)
            peak = std::max(peak, std::fabs(value));
        // Quiet effects are recorded quieter rather than played at a low
        // volume, but never so low that 16 bits turn them grainy.
        EXPECT_GT(peak, 0.1f);
        EXPECT_LT(peak, 0.99f);
    }
}

TEST_F(SampleFileTest, OneShotsStartAndEndInSilence)
{
    for (const NamedSample& s : every_sample()) {
        if (loops(s.sample))
            continue;
        SCOPED_TRACE(s.name);
        const std::vector<float> values = sample_values(s.sample);
        EXPECT_LT(std::fabs(values.front()), 0.01f);
        EXPECT_LT(std::fabs(values.back()), 0.01f);
    }
}

TEST_F(SampleFileTest, BeamLoopsRunOnFromTheirEndIntoTheirStart)
{
    for (int id : {SND_ENEMY_BEAM_LOOP, SND_SHIP_BEAM_LOOP}) {
        SCOPED_TRACE(effect_names[id]);
        const std::vector<float> values = sample_values(effect_samples[id]);
        std::vector<float> steps;
        for (size_t i = 1; i < values.size(); i++)
            steps.push_back(std::fabs(values[i] - values[i - 1]));
        std::sort(steps.begin(), steps.end());
        const float usual_step = steps[steps.size() * 99 / 100];
        EXPECT_LE(std::fabs(values.front() - values.back()), usual_step);
    }
}

// Share of the energy of the sample's first `count` values that lies in
// [low, high) Hz, from a windowed discrete Fourier transform.
double energy_share(const std::vector<float>& values, int rate, int count, double low, double high)
{
    double inside = 0.0;
    double total = 0.0;
    for (int k = 1; k < count / 2; k++) {
        std::complex<double> bin;
        for (int i = 0; i < count; i++) {
            const double window = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / count);
            bin += values[i] * window * std::polar(1.0, -2.0 * std::numbers::pi * k * i / count);
        }
        const double energy = std::norm(bin);
        const double frequency = static_cast<double>(k) * rate / count;
        total += energy;
        if (frequency >= low && frequency < high)
            inside += energy;
    }
    return inside / total;
}

// Pitch from the strongest self-similarity between `lowest` and `highest`
// Hz, in a stretch after the strike has settled.
double pitch_of(const SAMPLE* sample, int lowest = 50, int highest = 1000)
{
    const std::vector<float> values = sample_values(sample);
    const int rate = sample->freq;
    const int first = rate / 5;
    const int count = std::min<int>(rate / 4, static_cast<int>(values.size()) - first - rate / lowest);
    auto correlation = [&](int lag) {
        double sum = 0.0;
        for (int i = first; i < first + count; i++)
            sum += static_cast<double>(values[i]) * values[i + lag];
        return sum;
    };
    int best = rate / highest;
    for (int lag = best; lag <= rate / lowest; lag++)
        if (correlation(lag) > correlation(best))
            best = lag;
    const double before = correlation(best - 1);
    const double at = correlation(best);
    const double after = correlation(best + 1);
    const double offset = 0.5 * (before - after) / (before - 2.0 * at + after);
    return rate / (best + offset);
}

TEST_F(SampleFileTest, TheMelodyToneIsCleanEnoughForEveryNoteOfTheScale)
{
    const SAMPLE* tone = ambience_samples[AMB_START];
    const int rate = tone->freq;
    const double highest_speed = note_freq[NOTE_COUNT - 1] / 1000.0;
    const double pitch = pitch_of(tone);
    const std::vector<float> values = sample_values(tone);
    // Played at the top of the scale nothing may fold back past the limit of
    // a mixer running at the sample's own rate.
    EXPECT_LT(energy_share(values, rate, 2048, rate / 2.0 / highest_speed, rate), 0.005);
    EXPECT_GT(energy_share(values, rate, 2048, pitch * 0.95, pitch * 1.05), 0.6);
}

TEST_F(SampleFileTest, PitchedDrumsAreTunedToTheMelodyTone)
{
    const double tone = pitch_of(ambience_samples[AMB_START]);
    EXPECT_NEAR(pitch_of(ambience_samples[AMB_BOOM]) * 4.0 / tone, 1.0, 0.01);
    EXPECT_NEAR(pitch_of(ambience_samples[AMB_TOM]) * 2.0 / tone, 1.0, 0.01);
    // The kick's body lies three octaves down, below the usual search range;
    // the search starts past where its slow cycle still matches itself.
    EXPECT_NEAR(pitch_of(ambience_samples[AMB_DRUM], 35, 100) * 8.0 / tone, 1.0, 0.01);
}

} // namespace
