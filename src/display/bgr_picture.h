#pragma once

#include <allegro.h>

#include <cstdint>
#include <vector>

constexpr int BGR_BYTES_PER_PIXEL = 3;

// A paletted picture as a true-colour screen shows it: every pixel's
// palette entry with its 6-bit components widened as the library widens
// them for the window, enlarged `scale` times, into packed rows of three
// bytes a pixel in the order blue, green, red (the order libswscale turns
// into video fastest). `bgr` is resized to fit.
void picture_to_bgr(const BITMAP* picture, const RGB* palette, int scale, std::vector<uint8_t>& bgr);
