/*
 * Checks a sound file before it is loaded. It reads the whole file up to a size limit and checks
 * the RIFF/WAVE header. It then walks the chunks in order, requiring one PCM format chunk with an
 * accepted layout followed by one data chunk of whole frames. Each failure comes back as a
 * sentence saying what is wrong, and a file that passes gives nothing.
 */
#include "core/wav_check.h"

#include "core/plain_file.h"

#include <cstdint>
#include <string_view>

namespace {

// No sound of the game comes near this.
constexpr uint64_t MAX_SAMPLE_FILE_BYTES = 16u << 20;
constexpr size_t RIFF_HEADER_BYTES = 12;
constexpr size_t CHUNK_HEADER_BYTES = 8;
constexpr uint32_t FORMAT_CHUNK_BYTES = 16;
constexpr uint32_t PCM = 1;

uint32_t u16(std::string_view bytes, size_t at)
{
    // Little-endian; each byte goes through uint8_t so that a negative char cannot sign-extend
    // into the upper bits.
    return static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8;
}

uint32_t u32(std::string_view bytes, size_t at)
{
    return u16(bytes, at) | u16(bytes, at + 2) << 16;
}

struct Format {
    uint32_t channels = 0;
    uint32_t rate = 0;
    uint32_t bits = 0;
};

std::optional<std::string> format_problem(const Format& f)
{
    if (f.channels != 1 && f.channels != 2)
        return "it has " + std::to_string(f.channels) + " channels, not 1 or 2";
    if (f.bits != 8 && f.bits != 16)
        return "its samples are " + std::to_string(f.bits) + "-bit, not 8- or 16-bit";
    if (f.rate < MIN_SAMPLE_RATE || f.rate > MAX_SAMPLE_RATE)
        return "its sample rate is " + std::to_string(f.rate) + " Hz, outside " + std::to_string(MIN_SAMPLE_RATE) +
               ".." + std::to_string(MAX_SAMPLE_RATE);
    return std::nullopt;
}

std::optional<std::string> chunks_problem(std::string_view bytes)
{
    std::optional<Format> format;
    bool data = false;
    size_t at = RIFF_HEADER_BYTES;
    while (at < bytes.size()) {
        if (bytes.size() - at < CHUNK_HEADER_BYTES)
            return "it is cut short inside a chunk's header";
        const std::string_view id = bytes.substr(at, 4);
        const uint32_t size = u32(bytes, at + 4);
        at += CHUNK_HEADER_BYTES;
        const size_t left = bytes.size() - at;
        // The claimed size is checked against what remains before it is skipped, so `at` never
        // passes the end, and the loop stops when it lands exactly on it.
        if (size > left)
            return "its \"" + std::string(id) + "\" chunk claims " + std::to_string(size) + " bytes, more than the " +
                   std::to_string(left) + " left in the file";
        if (id == "fmt ") {
            // The data flag is only set once a format exists, so a format chunk after the data is
            // reported as a second one.
            if (format || data)
                return "it has a second format chunk";
            if (size < FORMAT_CHUNK_BYTES)
                return "its format chunk is cut short";
            if (u16(bytes, at) != PCM)
                return "it is not PCM";
            // In the chunk's body the channels sit at offset 2, the rate at 4 and the bits per
            // sample at 14.
            format = Format{u16(bytes, at + 2), u32(bytes, at + 4), u16(bytes, at + 14)};
            if (std::optional<std::string> problem = format_problem(*format))
                return problem;
        } else if (id == "data") {
            if (!format)
                return "its data come before its format";
            if (data)
                return "it has a second data chunk";
            // format_problem has already limited channels and bits, so a frame is 1 to 4 bytes and
            // never zero: stereo 16-bit gives 2*16/8 = 4, and a 6-byte chunk fails.
            const uint32_t frame_bytes = format->channels * format->bits / 8;
            if (size == 0 || size % frame_bytes != 0)
                return "its data chunk of " + std::to_string(size) + " bytes holds no whole number of samples";
            data = true;
        }
        // Chunks with any other id are skipped unread.
        at += size;
    }
    if (!data)
        return "it holds no data chunk";
    return std::nullopt;
}

} // namespace

std::optional<std::string> wav_file_problem(const char* path)
{
    const PlainFileBytes file = read_plain_file(path, MAX_SAMPLE_FILE_BYTES);
    if (!file.bytes)
        return file.problem;
    const std::string_view bytes = *file.bytes;
    if (bytes.size() < RIFF_HEADER_BYTES || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        return "it is not a RIFF/WAVE sound";
    return chunks_problem(bytes);
}
