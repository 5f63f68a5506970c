#pragma once

#include <allegro.h>

#include <vector>

// Measures of sound as a listener hears it, for the tests of the generated
// samples and of the music mixed from them.

// A 16-bit mono sample's values, 1.0 at full scale (the library holds them
// unsigned).
std::vector<float> sample_values(const SAMPLE* sample);

// Mean power spectrum over Hann-windowed frames of `size` values (a power
// of two), each frame half over the one before; bin k stands for
// k * rate / size Hz. A signal shorter than a frame is padded with silence.
std::vector<double> power_spectrum(const std::vector<float>& values, int size);

// Energy of the spectrum's bins in [low, high) Hz.
double band_energy(const std::vector<double>& spectrum, int rate, double low, double high);

// The frequency that weights the spectrum's energy evenly, in Hz.
double spectral_centroid(const std::vector<double>& spectrum, int rate);

// The frequency of the strongest bin, in Hz.
double strongest_frequency(const std::vector<double>& spectrum, int rate);

// Root mean square level, in dB of full scale, of every window of `window`
// values in turn (stereo mixes: count frames as pairs of values).
std::vector<double> window_levels(const std::vector<float>& values, int window);

double decibels(double ratio);
