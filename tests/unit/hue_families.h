#pragma once

#include <allegro.h>

#include <array>

// The families of hue a player tells apart at a glance. Colours too dark or
// too grey to show a hue count as GREY.
enum class HueFamily : int32_t { GREY, RED, ORANGE, YELLOW, GREEN, AZURE, BLUE_VIOLET, MAGENTA, COUNT };

constexpr int HUE_FAMILY_COUNT = static_cast<int>(HueFamily::COUNT);

HueFamily hue_family(const RGB& colour);

// How many lit pixels (drawn and not the ink of outlines and seams, index
// 1) a picture shows of each family through a palette.
struct HueCounts {
    std::array<long, HUE_FAMILY_COUNT> pixels{};

    long lit() const;
    double share(HueFamily family) const;
    // The family with the most pixels among those that show a hue.
    HueFamily dominant_hue() const;
};

void count_hues(BITMAP* picture, const RGB* palette, HueCounts& counts);
void count_hues(const RLE_SPRITE* sprite, const RGB* palette, HueCounts& counts);
