/*
 * Records a minute of autopilot play for each stage, then mixes the recorded sample requests three
 * ways: everything, music only, and the fire sound only. Each measure therefore hears just the
 * sounds it concerns. The whole mix gives peak and full-scale counts. Window levels of the music
 * and fire mixes give their loudness gap. The music's power spectrum gives its energy shares above
 * 4 kHz and below 250 Hz. The first stage also sets a lone big explosion against the music's loud
 * passages.
 */
#include "mix_measures.h"

#include "game_recording.h"
#include "sound_measures.h"

#include "sound/ambience.h"
#include "sound/effects.h"
#include "sound/sample_mixer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace {

constexpr int RENDER_SECONDS = 60;
constexpr unsigned AUTOPILOT_SEED = 1;
constexpr unsigned MUSIC_SEED = 0;
// Loudness is the level of 50 ms of stereo frames, as a listener hears a
// blow.
constexpr int LOUDNESS_WINDOW = 2 * RENDER_RATE / 20;
constexpr int SPECTRUM_SIZE = 4096;
// Below this a window holds none of the sound being measured.
constexpr double SILENT = -80.0;
constexpr int CENTRE_PAN = 127;

using Keep = std::function<bool(const SAMPLE*)>;

// Requests are filtered by their sample before mixing, and all three mixes of a stage are given
// the same tick count.
StereoMix mix_of(const std::vector<TimedRequest>& requests, const Keep& keep, int ticks)
{
    std::vector<TimedRequest> kept;
    for (const TimedRequest& r : requests)
        if (keep(r.request.sample))
            kept.push_back(r);
    return mix_requests(kept, ticks);
}

bool is_music(const SAMPLE* sample)
{
    return std::find(std::begin(ambience_samples), std::end(ambience_samples), sample) != std::end(ambience_samples);
}

// Takes the value at index size × percent / 100 of a sorted copy: with 10 levels and 50 percent,
// index 5, the upper of the two middle values. An empty list gives SILENT.
double percentile(std::vector<double> values, int percent)
{
    if (values.empty())
        return SILENT;
    std::sort(values.begin(), values.end());
    return values[values.size() * static_cast<size_t>(percent) / 100];
}

// Drops silent windows, so the fire's median is taken over the windows where a shot sounds, not
// the gaps between shots.
std::vector<double> sounding(const std::vector<double>& levels)
{
    std::vector<double> kept;
    std::copy_if(levels.begin(), levels.end(), std::back_inserter(kept), [](double l) { return l > SILENT; });
    return kept;
}

// Sums each left and right pair of the interleaved frames into one value, so the result is half
// the length.
std::vector<float> mono(const StereoMix& mix)
{
    std::vector<float> values(mix.size() / 2);
    for (size_t i = 0; i < values.size(); i++)
        values[i] = mix[2 * i] + mix[2 * i + 1];
    return values;
}

// The loudest 50 ms of an effect played alone, centred.
double effect_loudness(int effect, int volume, int frequency)
{
    const SampleRequest request{SampleAction::PLAY, effect_samples[effect], volume, CENTRE_PAN, frequency, false};
    const std::vector<double> levels =
        window_levels(mix_requests({{0, request}}, RENDER_TICKS_PER_SECOND * 4), LOUDNESS_WINDOW);
    // The largest window level of a four-second render of the single request, placed at tick 0.
    return *std::max_element(levels.begin(), levels.end());
}

} // namespace

void measure_mix(Report& report)
{
    start_recording_game(true);
    const int ticks = RENDER_SECONDS * RENDER_TICKS_PER_SECOND;
    for (int stage = FIRST_STAGE; stage <= LAST_STAGE; stage++) {
        RecordingOptions options;
        options.stage = stage;
        options.seed = MUSIC_SEED;
        options.ticks = ticks;
        options.autopilot = AUTOPILOT_SEED;
        const std::vector<TimedRequest> requests = record_game(options);
        const StereoMix whole = mix_of(requests, [](const SAMPLE*) { return true; }, ticks);
        const StereoMix music = mix_of(requests, is_music, ticks);
        const StereoMix fire = mix_of(requests, [](const SAMPLE* s) { return s == effect_samples[SND_FIRE]; }, ticks);

        float peak = 0.0f;
        long clipped = 0;
        // A sample counts at full scale when its magnitude is 1.0 or more.
        for (float value : whole) {
            peak = std::max(peak, std::fabs(value));
            clipped += std::fabs(value) >= 1.0f;
        }
        const std::string where = "stage " + std::to_string(stage) + " mix: ";
        report.push_back({where + "peak", decibels(peak), "<=", -1.0, true, " dBFS"});
        report.push_back({where + "samples at full scale", static_cast<double>(clipped), "<=", 0.0, true, ""});

        // The music's median is taken over all its windows, silent ones included; the fire's
        // median is taken over sounding windows only.
        const double music_median = percentile(window_levels(music, LOUDNESS_WINDOW), 50);
        const double fire_median = percentile(sounding(window_levels(fire, LOUDNESS_WINDOW)), 50);
        report.push_back({where + "fire sound over the music's median", fire_median - music_median, "<=", -3.0, true,
                          " dB"});

        const std::vector<double> spectrum = power_spectrum(mono(music), SPECTRUM_SIZE);
        // Energy over the whole 0 to RENDER_RATE range is the denominator for both band shares.
        const double total = band_energy(spectrum, RENDER_RATE, 0.0, RENDER_RATE);
        report.push_back({where + "music's energy above 4 kHz",
                          100.0 * band_energy(spectrum, RENDER_RATE, 4000.0, RENDER_RATE) / total, ">=", 2.0, true,
                          "%"});
        report.push_back({where + "music's energy below 250 Hz",
                          100.0 * band_energy(spectrum, RENDER_RATE, 0.0, 250.0) / total, "<=", 50.0, true, "%"});
        if (stage == FIRST_STAGE) {
            // A large enemy's death as the game plays it, at the middle of
            // its rates, against the music's loud passages.
            constexpr int BIG_EXPLOSION_VOLUME = 100;
            constexpr int BIG_EXPLOSION_RATE = 1700;
            // The 90th percentile of the music's window levels stands for its loud passages.
            const double loud_passages = percentile(window_levels(music, LOUDNESS_WINDOW), 90);
            report.push_back({where + "big explosion over the music's loud passages",
                              effect_loudness(SND_BIGBANG, BIG_EXPLOSION_VOLUME, BIG_EXPLOSION_RATE) - loud_passages,
                              ">=", 0.0, true, " dB"});
        }
    }
}
