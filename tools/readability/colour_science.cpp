/*
 * Turns the library's 6-bit palette entries into measures of how colours look. Each component is
 * scaled to 0..1 and linearised with the sRGB curve, then either weighted into luminance or
 * carried through XYZ, divided by the D65 white, into Lab. Contrast compares two luminances, and
 * Lab distance is the straight-line gap between two Lab points. Hue is taken HSV-style from the
 * scaled but unlinearised components.
 */
#include "colour_science.h"

#include <algorithm>
#include <cmath>

namespace {

// A colour with less chroma than this over its value, or less value, shows
// no hue.
constexpr double GREY_SATURATION = 0.25;
constexpr double DARK_VALUE = 0.15;

double unit(int component)
{
    // A 6-bit component tops out at 63, so 63 gives 1.0 and 0 gives 0.0.
    return component / 63.0;
}

double linear(double value)
{
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double lab_curve(double t)
{
    return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0;
}

} // namespace

double relative_luminance(const RGB& colour)
{
    return 0.2126 * linear(unit(colour.r)) + 0.7152 * linear(unit(colour.g)) + 0.0722 * linear(unit(colour.b));
}

double contrast_ratio(const RGB& a, const RGB& b)
{
    const double la = relative_luminance(a);
    const double lb = relative_luminance(b);
    // White on black: (1 + 0.05) / (0 + 0.05) = 21, and equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Lab lab_of(const RGB& colour)
{
    const double r = linear(unit(colour.r));
    const double g = linear(unit(colour.g));
    const double b = linear(unit(colour.b));
    // D65 white.
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    const double fy = lab_curve(y);
    return {116.0 * fy - 16.0, 500.0 * (lab_curve(x) - fy), 200.0 * (fy - lab_curve(z))};
}

double lab_distance(const RGB& a, const RGB& b)
{
    const Lab p = lab_of(a);
    const Lab q = lab_of(b);
    return std::hypot(p.l - q.l, p.a - q.a, p.b - q.b);
}

double hue_degrees(const RGB& colour)
{
    const double r = unit(colour.r), g = unit(colour.g), b = unit(colour.b);
    const double high = std::max({r, g, b});
    const double chroma = high - std::min({r, g, b});
    // The value test runs first, so black, with high 0, never reaches the division by high.
    if (high < DARK_VALUE || chroma / high < GREY_SATURATION)
        return -1.0;
    if (high == r)
        return 60.0 * std::fmod((g - b) / chroma + 6.0, 6.0);
    if (high == g)
        return 60.0 * ((b - r) / chroma + 2.0);
    return 60.0 * ((r - g) / chroma + 4.0);
}

double hue_gap(double a, double b)
{
    const double gap = std::fabs(a - b);
    // Hues 350 and 10 differ by 340 directly but by 20 round the wheel, and the smaller is kept.
    return std::min(gap, 360.0 - gap);
}
