#pragma once

#include <optional>
#include <string>

// The sizes a picture may have, in pixels.
struct PictureBounds {
    int min_width, min_height;
    int max_width, max_height;
};

// No picture of the game comes near this; a header that claims more is
// damage, found before anything is allocated for it.
constexpr int MAX_PICTURE_SIDE = 4096;

// Why the file at `path` is not a picture the game can use, or nothing when
// it is one: an uncompressed 8-bit BMP file, stored bottom-up as the
// library reads it, with at most 256 palette entries, a size within
// `bounds`, and every pixel row its header promises present in the file.
std::optional<std::string> bmp_file_problem(const char* path, const PictureBounds& bounds);
