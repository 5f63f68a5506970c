#pragma once

#include <cstdint>
#include <vector>

// Full scale is 1.0; anything beyond is clipped.
std::vector<int16_t> to_pcm16(const std::vector<float>& values);

// Writes 16-bit PCM as a RIFF WAVE file, the frames interleaved by channel.
// Returns false when the file cannot be written.
bool write_wav(const char* path, const std::vector<int16_t>& samples, int channels, int rate);
