/*
 * Checks a BMP file before the library loads it. It reads the 54 header bytes and the file's size
 * from the open file, then closes it. It then tests the signature, the header's kind, depth,
 * compression, size and pixel offset, and finally that every pixel row fits in the file. The first
 * problem found comes back as a phrase; nothing means the picture is usable.
 */
#include "core/bmp_check.h"

#include "core/plain_file.h"

#include <cstdint>
#include <cstdio>

#include <sys/stat.h>

namespace {

// The file header and the 40-byte information header that follows it.
constexpr int FILE_HEADER_SIZE = 14;
constexpr int INFO_HEADER_SIZE = 40;
constexpr int HEADERS_SIZE = FILE_HEADER_SIZE + INFO_HEADER_SIZE;
constexpr int PALETTE_ENTRY_SIZE = 4;
constexpr int MAX_PALETTE_ENTRIES = 256;
constexpr int NOT_COMPRESSED = 0;

uint32_t u16(const unsigned char* p)
{
    return p[0] | p[1] << 8;
}

uint32_t u32(const unsigned char* p)
{
    // The top byte is widened before the shift by 24, so it cannot reach an int's sign bit.
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}

struct BmpHeader {
    uint32_t pixel_offset;
    uint32_t info_size;
    int32_t width;
    int32_t height;
    uint32_t planes;
    uint32_t bits;
    uint32_t compression;
};

BmpHeader parse(const unsigned char* bytes)
{
    const unsigned char* info = bytes + FILE_HEADER_SIZE;
    // The pixel offset lies at byte 10 of the file; width, height, planes, bits and compression
    // lie at 4, 8, 12, 14 and 16 of the information header.
    return {u32(bytes + 10),
            u32(info),
            static_cast<int32_t>(u32(info + 4)),
            static_cast<int32_t>(u32(info + 8)),
            u16(info + 12),
            u16(info + 14),
            u32(info + 16)};
}

std::string size_text(int width, int height)
{
    return std::to_string(width) + " x " + std::to_string(height);
}

std::optional<std::string> size_problem(int width, int height, const PictureBounds& bounds)
{
    const std::string size = "it is " + size_text(width, height) + " pixels";
    // Equal bounds ask for one exact size: with 640 x 480 on both sides, a 320 x 200 picture gives
    // "it is 320 x 200 pixels, not 640 x 480".
    if (bounds.min_width == bounds.max_width && bounds.min_height == bounds.max_height) {
        if (width != bounds.min_width || height != bounds.min_height)
            return size + ", not " + size_text(bounds.min_width, bounds.min_height);
        return std::nullopt;
    }
    if (width < bounds.min_width || height < bounds.min_height)
        return size + ", less than the " + size_text(bounds.min_width, bounds.min_height) + " the game needs";
    if (width > bounds.max_width || height > bounds.max_height)
        return size + ", more than the " + size_text(bounds.max_width, bounds.max_height) + " it may have";
    return std::nullopt;
}

std::optional<std::string> header_problem(const BmpHeader& header, const PictureBounds& bounds)
{
    if (header.info_size != INFO_HEADER_SIZE || header.planes != 1)
        return "its BMP header is of an unknown kind";
    if (header.bits != 8)
        return "it is a " + std::to_string(header.bits) + "-bit picture, not an 8-bit one";
    if (header.compression != NOT_COMPRESSED)
        return "it is compressed";
    // A negative height, which marks a top-down picture, is refused here.
    if (header.width <= 0 || header.height <= 0)
        return "its header gives a size of " + size_text(header.width, header.height);
    // The palette lies between the headers and the pixels.
    const uint32_t palette_bytes = header.pixel_offset - HEADERS_SIZE;
    // The subtraction wraps when the offset is under 54, which the first test catches. Offset 1078
    // leaves 1024 bytes, the full 256 entries, while 1080 is refused.
    if (header.pixel_offset < HEADERS_SIZE || palette_bytes > MAX_PALETTE_ENTRIES * PALETTE_ENTRY_SIZE
        || palette_bytes % PALETTE_ENTRY_SIZE != 0)
        return "its header puts the pixels at an impossible place";
    return size_problem(header.width, header.height, bounds);
}

} // namespace

std::optional<std::string> bmp_file_problem(const char* path, const PictureBounds& bounds)
{
    const PlainFileOpening opening = open_plain_file(path);
    FILE* file = opening.file;
    if (!file)
        return opening.problem;
    unsigned char bytes[HEADERS_SIZE];
    const size_t read = std::fread(bytes, 1, sizeof bytes, file);
    struct stat status {};
    // The size comes from the open file, so it belongs to the same file whose header was read.
    const bool sized = fstat(fileno(file), &status) == 0;
    std::fclose(file);
    if (!sized)
        return "cannot read it";
    // A file under two bytes is reported as not a BMP rather than as cut short.
    if (read < 2 || bytes[0] != 'B' || bytes[1] != 'M')
        return "it is not a BMP picture";
    if (read < sizeof bytes)
        return "it is cut short inside its header";

    const BmpHeader header = parse(bytes);
    if (std::optional<std::string> problem = header_problem(header, bounds))
        return problem;
    // Every row of 8-bit pixels is padded to whole 32-bit words.
    const int64_t row_bytes = (int64_t{header.width} + 3) / 4 * 4;
    // Width 5 gives (5 + 3) / 4 × 4 = 8 bytes a row, so height 3 with offset 1078 needs 1102
    // bytes. The 64-bit product of a large width and height cannot overflow.
    const int64_t needed = int64_t{header.pixel_offset} + row_bytes * header.height;
    if (status.st_size < needed)
        return "it is cut short: " + std::to_string(status.st_size) + " of its " + std::to_string(needed) + " bytes";
    return std::nullopt;
}
