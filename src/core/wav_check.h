#pragma once

#include <optional>
#include <string>

// The sample rates a sound of the game may have; the mixer plays anything
// in between.
constexpr int MIN_SAMPLE_RATE = 4000;
constexpr int MAX_SAMPLE_RATE = 96000;

// Why the file at `path` is not a sample the game can use, or nothing when
// it is one: a RIFF/WAVE file holding one PCM format chunk (8 or 16 bits,
// mono or stereo, a rate in the range above) and after it one data chunk of
// whole sample frames that the file holds in full. The chunks are walked as
// the library's loader walks them, so what passes here is what it loads.
std::optional<std::string> wav_file_problem(const char* path);
