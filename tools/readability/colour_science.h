#pragma once

#include <allegro.h>

// How a player's eye tells two palette colours apart. Colours come as the
// library's 6-bit palette entries.

// Relative luminance of the sRGB colour, 0 (black) to 1 (white).
double relative_luminance(const RGB& colour);
// The contrast of two colours as the accessibility guidelines reckon it,
// 1:1 for equal luminance up to 21:1 for black on white.
double contrast_ratio(const RGB& a, const RGB& b);

struct Lab {
    double l, a, b;
};
Lab lab_of(const RGB& colour);
// CIE76 distance: about 2.3 is the smallest difference anyone sees.
double lab_distance(const RGB& a, const RGB& b);

// Hue in degrees on the HSV wheel, or a negative value for a colour too
// grey or too dark to show one.
double hue_degrees(const RGB& colour);
// Degrees between two hues round the wheel, 0..180.
double hue_gap(double a, double b);
