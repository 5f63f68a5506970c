/*
 * Writes 8-bit RGBA pictures as PNG files by hand. The file is the signature, an IHDR header, a
 * single IDAT holding every row zlib-compressed with a leading no-filter byte, and an empty IEND.
 * The whole file is built in memory and written at once. Any failure prints a message and exits
 * the process.
 */
#include "png_file.h"

#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

constexpr unsigned char SIGNATURE[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr int BIT_DEPTH = 8;
constexpr int COLOUR_TYPE_RGBA = 6;
constexpr int BYTES_PER_PIXEL = 4;
// Each row starts with the filter it was stored with: none.
constexpr char NO_FILTER = 0;

[[noreturn]] void fail(const char* path, const char* why)
{
    std::fprintf(stderr, "datagen: cannot write %s: %s\n", path, why);
    std::exit(1);
}

void put_u32(std::string& out, uint32_t value)
{
    // Most significant byte first. For example, 300 becomes 00 00 01 2C.
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((value >> shift) & 0xff);
}

// Length, type, data, and the checksum of type and data.
void put_chunk(std::string& file, const char* type, const std::string& data)
{
    put_u32(file, static_cast<uint32_t>(data.size()));
    const std::string body = type + data;
    file += body;
    // The checksum covers the type and data but not the length. crc32(0, nullptr, 0) gives zlib's
    // starting value.
    put_u32(file, static_cast<uint32_t>(
                      crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(body.data()),
                            static_cast<uInt>(body.size()))));
}

std::string header(const RgbaImage& image)
{
    std::string data;
    put_u32(data, static_cast<uint32_t>(image.width));
    put_u32(data, static_cast<uint32_t>(image.height));
    data += static_cast<char>(BIT_DEPTH);
    data += static_cast<char>(COLOUR_TYPE_RGBA);
    // Compression method, filter method and interlace are all zero.
    data += std::string(3, '\0'); // deflate, adaptive filtering, no interlace
    return data;
}

std::string compressed_rows(const char* path, const RgbaImage& image)
{
    const size_t row_bytes = static_cast<size_t>(image.width) * BYTES_PER_PIXEL;
    std::string rows;
    for (int y = 0; y < image.height; y++) {
        // Each stored row is 1 + width * 4 bytes. For example, a width of 10 gives 41 bytes.
        rows += NO_FILTER;
        rows.append(reinterpret_cast<const char*>(image.pixels.data()) + y * row_bytes, row_bytes);
    }
    // compressBound is the worst-case size. compress2 writes the real size back into `size`, and
    // the buffer is cut to it afterwards.
    uLongf size = compressBound(static_cast<uLong>(rows.size()));
    std::string packed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(rows.data()),
                  static_cast<uLong>(rows.size()), Z_BEST_COMPRESSION)
        != Z_OK)
        fail(path, "zlib could not compress it");
    packed.resize(size);
    return packed;
}

} // namespace

void save_png(const char* path, const RgbaImage& image)
{
    // Checked before the file is opened, so a bad image leaves any existing file untouched.
    if (image.pixels.size() != static_cast<size_t>(image.width) * image.height * BYTES_PER_PIXEL)
        fail(path, "the pixels do not fill the picture");
    std::string file(reinterpret_cast<const char*>(SIGNATURE), sizeof SIGNATURE);
    put_chunk(file, "IHDR", header(image));
    put_chunk(file, "IDAT", compressed_rows(path, image));
    put_chunk(file, "IEND", "");
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(file.data(), static_cast<std::streamsize>(file.size()));
    out.close();
    // Tested after close, so failures in writing or closing both end the generator.
    if (!out)
        fail(path, "the file could not be written");
}
