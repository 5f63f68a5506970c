// The samples as the game plays them, at the volumes and rates it asks for:
// explosions are heard over the music, small kills stay small, the music is
// bright enough and its drum has a low body.
#include "game_recording.h"
#include "sound_measures.h"
#include "sound_test_support.h"

#include "sound/ambience.h"
#include "sound/effects.h"
#include "sound/note_freq.h"
#include "sound/sample_mixer.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr int CENTRE_PAN = 127;
// Loudness is the level of the loudest 50 ms, as a listener hears a blow.
constexpr int LOUDNESS_WINDOW = 2 * RENDER_RATE / 20;
constexpr int MUSIC_SECONDS = 90;
constexpr int SPECTRUM_SIZE = 4096;

// The volumes and rates the game plays these effects at: a large enemy's
// death (volume 100, 1.0 to 2.5 times the recorded rate), a small enemy's
// (full volume, 0.6 to 1.0), a bigger kill's (0.2 to 0.65) and a bullet
// burst's (full volume, 1.2 to 1.7), each at the middle of its range.
struct EffectUse {
    int effect;
    int volume;
    int frequency;
};

constexpr EffectUse BIG_EXPLOSION{SND_BIGBANG, 100, 1700};
constexpr EffectUse SMALL_KILL{SND_BLIP, 250, 800};
constexpr EffectUse BIGGER_KILL{SND_BLIP2, 250, 430};
constexpr EffectUse BURST{SND_BANG, 250, 1450};

// The music of a stage and the effects, mixed as the game's mixer would.
class SoundAsPlayed : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const SampleOutput saved = sample_output;
        release_sound_samples();
        start_recording_game(false);
        constexpr int ticks = RENDER_TICKS_PER_SECOND * MUSIC_SECONDS;
        music = new StereoMix(mix_requests(record_game({.stage = 1, .seed = 3, .ticks = ticks, .random_player = {}, .autopilot = {}}), ticks));
        sample_output = saved;
    }
    static void TearDownTestSuite()
    {
        delete music;
        music = nullptr;
    }

    static double loudness(const EffectUse& use)
    {
        const SampleRequest request{SampleAction::PLAY, effect_samples[use.effect], use.volume, CENTRE_PAN,
                                    use.frequency, false};
        const StereoMix mix = mix_requests({{0, request}}, RENDER_TICKS_PER_SECOND * 4);
        const std::vector<double> levels = window_levels(mix, LOUDNESS_WINDOW);
        return *std::max_element(levels.begin(), levels.end());
    }

    static StereoMix* music;
};

StereoMix* SoundAsPlayed::music = nullptr;

TEST_F(SoundAsPlayed, ABigExplosionIsHeardOverTheMusicsLoudPassages)
{
    std::vector<double> levels = window_levels(*music, LOUDNESS_WINDOW);
    std::sort(levels.begin(), levels.end());
    const double loud_passages = levels[levels.size() * 9 / 10];
    EXPECT_GT(loudness(BIG_EXPLOSION), loud_passages);
}

TEST_F(SoundAsPlayed, SmallKillsAreNoLouderThanABurst)
{
    const double burst = loudness(BURST);
    EXPECT_LE(loudness(SMALL_KILL), burst);
    EXPECT_LE(loudness(BIGGER_KILL), burst);
}

TEST_F(SoundAsPlayed, TheMusicsTrebleIsWithin20DecibelsOfItsBass)
{
    std::vector<float> mono(music->size() / 2);
    for (size_t i = 0; i < mono.size(); i++)
        mono[i] = (*music)[2 * i] + (*music)[2 * i + 1];
    const std::vector<double> spectrum = power_spectrum(mono, SPECTRUM_SIZE);
    const double bass = band_energy(spectrum, RENDER_RATE, 0.0, 250.0);
    const double treble = band_energy(spectrum, RENDER_RATE, 2000.0, 8000.0);
    EXPECT_LT(10.0 * std::log10(bass / treble), 20.0);
}

using SampleCharacterTest = SoundTest;

// The drum channel plays notes 12 and 24 of the scale, transposed by 20.
constexpr int DRUM_HIGH_NOTE = 24 + 20;

TEST_F(SampleCharacterTest, TheDrumsBodyStaysLowAtItsHighestUsualRate)
{
    const SAMPLE* drum = ambience_samples[AMB_DRUM];
    const std::vector<double> spectrum = power_spectrum(sample_values(drum), SPECTRUM_SIZE * 2);
    const double speed = note_freq[DRUM_HIGH_NOTE] / 1000.0;
    EXPECT_LT(strongest_frequency(spectrum, drum->freq) * speed, 120.0);
}

TEST_F(SampleCharacterTest, BurstAndBlastSoundApart)
{
    const SAMPLE* bang = effect_samples[SND_BANG];
    const SAMPLE* blast = effect_samples[SND_BLAST];
    const double bang_centre = spectral_centroid(power_spectrum(sample_values(bang), SPECTRUM_SIZE), bang->freq);
    const double blast_centre = spectral_centroid(power_spectrum(sample_values(blast), SPECTRUM_SIZE), blast->freq);
    EXPECT_GT(std::max(bang_centre, blast_centre) / std::min(bang_centre, blast_centre), 1.5);
}

TEST_F(SampleCharacterTest, TheBigExplosionRollsOnLow)
{
    const SAMPLE* bigbang = effect_samples[SND_BIGBANG];
    const std::vector<float> values = sample_values(bigbang);
    EXPECT_GE(values.size(), static_cast<size_t>(bigbang->freq * 2));
    const std::vector<float> tail(values.begin() + static_cast<long>(values.size() / 2), values.end());
    const std::vector<double> spectrum = power_spectrum(tail, SPECTRUM_SIZE);
    const double low = band_energy(spectrum, bigbang->freq, 0.0, 300.0);
    EXPECT_GT(low / band_energy(spectrum, bigbang->freq, 0.0, bigbang->freq / 2.0), 0.7);
}

TEST_F(SampleCharacterTest, NoSampleCarriesAnOffset)
{
    auto check = [](const char* name, const SAMPLE* sample) {
        const std::vector<float> values = sample_values(sample);
        const double mean = std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
        EXPECT_LT(std::fabs(mean), 0.0005) << name;
    };
    for (int id = FIRST_EFFECT; id <= LAST_EFFECT; id++)
        check(effect_names[id], effect_samples[id]);
    for (int id = 0; id < AMBIENCE_SAMPLE_COUNT; id++)
        check(ambience_names[id], ambience_samples[id]);
}

} // namespace
