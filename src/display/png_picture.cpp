/*
 * Saves an 8-bit paletted bitmap as an 8-bit RGB PNG through libpng, converting pixels through the
 * palette one row at a time. Failures come back as a message, and the output file is then removed.
 */
#include "display/png_picture.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// The library keeps 6 bits a component; the screen shows them spread over 8.
png_byte widened(unsigned char six_bit)
{
    constexpr int SIX_BIT_MAX = 63;
    // Scales 0..63 onto 0..255: 63 gives 255 and 32 gives 129.
    return static_cast<png_byte>(six_bit * 255 / SIX_BIT_MAX);
}

} // namespace

std::optional<std::string> write_png_picture(const std::string& path, BITMAP* picture, const RGB* palette)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return std::string(std::strerror(errno));
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<png_byte> row(static_cast<size_t>(picture->w) * 3);
    bool written = false;
    // libpng reports errors by longjmp back to this setjmp, which then returns nonzero. That skips
    // the rest of the writing and leaves written false.
    if (info && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_IHDR(png, info, static_cast<png_uint_32>(picture->w), static_cast<png_uint_32>(picture->h), 8,
                     PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < picture->h; y++) {
            for (int x = 0; x < picture->w; x++) {
                const RGB& colour = palette[getpixel(picture, x, y)];
                row[static_cast<size_t>(x) * 3] = widened(colour.r);
                row[static_cast<size_t>(x) * 3 + 1] = widened(colour.g);
                row[static_cast<size_t>(x) * 3 + 2] = widened(colour.b);
            }
            png_write_row(png, row.data());
        }
        png_write_end(png, info);
        written = true;
    }
    png_destroy_write_struct(&png, &info);
    // Closing flushes the file and can fail, so a failed close counts as a failed write.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        // Deleting the file leaves no truncated picture behind.
        std::remove(path.c_str());
        return std::string("the picture could not be written");
    }
    return std::nullopt;
}
