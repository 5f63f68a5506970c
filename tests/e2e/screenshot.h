#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Rgb8 {
    int r, g, b;
};

// A screen grab in 8-bit RGB, decoded from the X window dump format.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<Rgb8> pixels;

    const Rgb8& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Decodes a TrueColor dump of 24 or 32 bits per pixel; empty on anything else.
Screenshot decode_xwd(const std::string& dump);
