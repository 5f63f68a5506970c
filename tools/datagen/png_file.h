#pragma once

#include <cstdint>
#include <vector>

// A true-colour picture with transparency: red, green, blue and alpha bytes
// per pixel, row by row from the top.
struct RgbaImage {
    int width;
    int height;
    std::vector<uint8_t> pixels;
};

// Writes it as a PNG file; ends the generator on failure.
void save_png(const char* path, const RgbaImage& image);
