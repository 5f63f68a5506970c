/*
 * Turns sounds into numbers a test can check. sample_values gives a sample as floats.
 * power_spectrum sums FFT power over half-overlapping Hann-windowed frames into size/2 bins.
 * band_energy, spectral_centroid and strongest_frequency then read those bins back as frequencies.
 * window_levels gives loudness over time.
 */
#include "sound_measures.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace {

using Complex = std::complex<double>;

// In-place radix-2 transform; the size is a power of two.
void fft(std::vector<Complex>& data)
{
    const size_t n = data.size();
    // This is the bit-reversal reorder: j tracks i with its bits reversed, advanced by a carry
    // that runs from the top bit down. Swapping only when i < j exchanges each pair once.
    for (size_t i = 1, j = 0; i < n; i++) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(data[i], data[j]);
    }
    // The butterfly passes work on blocks of doubling length; turn walks the twiddle factors
    // e^(-2πik/length) by repeated multiplication with step.
    for (size_t length = 2; length <= n; length <<= 1) {
        const Complex step = std::polar(1.0, -2.0 * std::numbers::pi / static_cast<double>(length));
        for (size_t start = 0; start < n; start += length) {
            Complex turn = 1.0;
            for (size_t k = 0; k < length / 2; k++) {
                const Complex odd = data[start + k + length / 2] * turn;
                data[start + k + length / 2] = data[start + k] - odd;
                data[start + k] += odd;
                turn *= step;
            }
        }
    }
}

} // namespace

std::vector<float> sample_values(const SAMPLE* sample)
{
    std::vector<float> values(sample->len);
    const auto* data = static_cast<const unsigned short*>(sample->data);
    for (unsigned long i = 0; i < sample->len; i++)
        values[i] = (data[i] - 32768.0f) / 32768.0f;
    return values;
}

std::vector<double> power_spectrum(const std::vector<float>& values, int size)
{
    // Only the lower half of the bins is kept, since for a real signal the upper half mirrors it.
    std::vector<double> spectrum(static_cast<size_t>(size / 2), 0.0);
    std::vector<Complex> frame(static_cast<size_t>(size));
    const size_t hop = static_cast<size_t>(size / 2);
    size_t start = 0;
    // The do-while runs at least one frame, so a signal shorter than size still gives one
    // zero-padded frame. With 1000 values and size 512, frames start at 0 and 256; a third frame
    // at 512 would end at 1024, past the signal.
    do {
        for (int i = 0; i < size; i++) {
            const size_t at = start + static_cast<size_t>(i);
            const double window = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / size);
            frame[static_cast<size_t>(i)] = at < values.size() ? values[at] * window : 0.0;
        }
        fft(frame);
        for (size_t k = 0; k < spectrum.size(); k++)
            spectrum[k] += std::norm(frame[k]);
        start += hop;
    } while (start + static_cast<size_t>(size) <= values.size());
    return spectrum;
}

double band_energy(const std::vector<double>& spectrum, int rate, double low, double high)
{
    // There are size/2 bins, so each spans rate/size Hz: at 22050 Hz with 512 values, about 43 Hz.
    const double bin_width = rate / 2.0 / static_cast<double>(spectrum.size());
    double energy = 0.0;
    for (size_t k = 0; k < spectrum.size(); k++) {
        const double frequency = static_cast<double>(k) * bin_width;
        if (frequency >= low && frequency < high)
            energy += spectrum[k];
    }
    return energy;
}

double spectral_centroid(const std::vector<double>& spectrum, int rate)
{
    const double bin_width = rate / 2.0 / static_cast<double>(spectrum.size());
    double weighted = 0.0;
    double total = 0.0;
    for (size_t k = 0; k < spectrum.size(); k++) {
        weighted += static_cast<double>(k) * bin_width * spectrum[k];
        total += spectrum[k];
    }
    return weighted / total;
}

double strongest_frequency(const std::vector<double>& spectrum, int rate)
{
    // The search starts at bin 1, so the DC bin is never reported.
    const auto strongest = std::max_element(spectrum.begin() + 1, spectrum.end());
    return static_cast<double>(strongest - spectrum.begin()) * rate / 2.0 / static_cast<double>(spectrum.size());
}

std::vector<double> window_levels(const std::vector<float>& values, int window)
{
    std::vector<double> levels;
    // A trailing part shorter than one window is left out of the levels.
    for (size_t start = 0; start + static_cast<size_t>(window) <= values.size(); start += static_cast<size_t>(window)) {
        double energy = 0.0;
        for (size_t i = start; i < start + static_cast<size_t>(window); i++)
            energy += static_cast<double>(values[i]) * values[i];
        levels.push_back(decibels(std::sqrt(energy / window)));
    }
    return levels;
}

double decibels(double ratio)
{
    return 20.0 * std::log10(std::max(ratio, 1e-9));
}
