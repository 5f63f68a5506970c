/*
 * Converts float samples to 16-bit PCM and writes them behind a 44-byte RIFF WAVE header, every
 * field little-endian byte by byte.
 */
#include "wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {

constexpr float FULL_SCALE = 32767.0f;
constexpr uint16_t PCM_FORMAT = 1;
constexpr uint16_t BITS_PER_SAMPLE = 16;
constexpr uint16_t BYTES_PER_SAMPLE = BITS_PER_SAMPLE / 8;
constexpr uint32_t FORMAT_CHUNK_SIZE = 16;
// "WAVE", the format chunk with its header, and the data chunk's header.
constexpr uint32_t HEADER_BYTES_AFTER_RIFF_SIZE = 4 + 8 + FORMAT_CHUNK_SIZE + 8;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// RIFF is little-endian whatever the machine.
void put_le(std::FILE* file, uint32_t value, int bytes)
{
    // 0x12345678 over 4 bytes goes out as 78 56 34 12.
    for (int i = 0; i < bytes; i++)
        std::fputc(static_cast<int>((value >> (8 * i)) & 0xff), file);
}

} // namespace

std::vector<int16_t> to_pcm16(const std::vector<float>& values)
{
    std::vector<int16_t> pcm(values.size());
    std::transform(values.begin(), values.end(), pcm.begin(), [](float value) {
        // Values are clamped before scaling, then rounded half away from zero: 1.0 gives 32767,
        // -1.5 gives -32767, 0.5 gives 16384.
        return static_cast<int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * FULL_SCALE));
    });
    return pcm;
}

bool write_wav(const char* path, const std::vector<int16_t>& samples, int channels, int rate)
{
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path, "wb"));
    if (!file)
        return false;
    std::FILE* out = file.get();
    // Counts every sample of every channel; the RIFF size field adds the 36 header bytes that
    // follow it.
    const uint32_t data_bytes = static_cast<uint32_t>(samples.size()) * BYTES_PER_SAMPLE;
    const uint16_t block_align = static_cast<uint16_t>(channels * BYTES_PER_SAMPLE);

    std::fputs("RIFF", out);
    put_le(out, HEADER_BYTES_AFTER_RIFF_SIZE + data_bytes, 4);
    std::fputs("WAVEfmt ", out);
    put_le(out, FORMAT_CHUNK_SIZE, 4);
    put_le(out, PCM_FORMAT, 2);
    put_le(out, static_cast<uint32_t>(channels), 2);
    put_le(out, static_cast<uint32_t>(rate), 4);
    put_le(out, static_cast<uint32_t>(rate) * block_align, 4);
    put_le(out, block_align, 2);
    put_le(out, BITS_PER_SAMPLE, 2);
    std::fputs("data", out);
    put_le(out, data_bytes, 4);
    for (int16_t sample : samples)
        put_le(out, static_cast<uint16_t>(sample), 2);
    // On a write error the && stops early and the unique_ptr closes the file; otherwise release
    // hands it to fclose, whose result catches a failed flush.
    return std::ferror(out) == 0 && std::fclose(file.release()) == 0;
}
