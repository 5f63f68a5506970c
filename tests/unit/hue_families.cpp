/*
 * Sorts palette colours into hue families and counts, for a picture, how many lit pixels fall into
 * each family. hue_family turns an RGB entry into value, saturation and hue and maps the hue
 * through a table of upper bounds. count_hues adds to a caller's HueCounts, so several pictures
 * can be summed. The sprite version renders a bitmap first and destroys it afterwards. share and
 * dominant_hue then read the totals.
 */
#include "hue_families.h"

#include "sprite_test_support.h"

#include <algorithm>
#include <cmath>

namespace {

// Below this saturation (chroma over value) or value a colour reads grey.
constexpr double GREY_SATURATION = 0.25;
constexpr double DARK_VALUE = 0.15;
constexpr int INK = 1;

// Upper hue bounds in degrees, in family order from RED; RED also takes
// the hues from MAGENTA's bound round to 360.
struct HueBound {
    double below;
    HueFamily family;
};

const HueBound hue_bounds[] = {
    {12, HueFamily::RED},         {45, HueFamily::ORANGE},       {75, HueFamily::YELLOW},
    {165, HueFamily::GREEN},      {225, HueFamily::AZURE},       {295, HueFamily::BLUE_VIOLET},
    {345, HueFamily::MAGENTA},    {360, HueFamily::RED},
};

} // namespace

HueFamily hue_family(const RGB& colour)
{
    // The library's RGB channels run 0..63, so dividing by 63 scales them to 0..1.
    const double r = colour.r / 63.0, g = colour.g / 63.0, b = colour.b / 63.0;
    const double high = std::max({r, g, b});
    const double chroma = high - std::min({r, g, b});
    // The value test comes first, so a black colour (high == 0) never reaches the division by
    // high.
    if (high < DARK_VALUE || chroma / high < GREY_SATURATION)
        return HueFamily::GREY;
    double hue;
    // Adding 6 before fmod keeps the red sector's negative results inside 0..6. For example, (63,
    // 32, 0) gives 60 × 0.508 ≈ 30°, which is ORANGE.
    if (high == r)
        hue = 60.0 * std::fmod((g - b) / chroma + 6.0, 6.0);
    else if (high == g)
        hue = 60.0 * ((b - r) / chroma + 2.0);
    else
        hue = 60.0 * ((r - g) / chroma + 4.0);
    // The first bound above the hue names the family, so the table must stay in rising order; hues
    // from 345 up to 360 fall to RED again.
    for (const HueBound& bound : hue_bounds)
        if (hue < bound.below)
            return bound.family;
    return HueFamily::RED;
}

long HueCounts::lit() const
{
    long total = 0;
    for (long n : pixels)
        total += n;
    return total;
}

double HueCounts::share(HueFamily family) const
{
    // The max with 1 makes every share 0 for an empty count instead of dividing by zero.
    return static_cast<double>(pixels[static_cast<size_t>(family)]) / static_cast<double>(std::max(1L, lit()));
}

HueFamily HueCounts::dominant_hue() const
{
    HueFamily best = HueFamily::GREY;
    // The `best == GREY` test makes RED replace GREY on the first pass, so GREY is never returned.
    // Ties keep the earlier family.
    for (int f = 1; f < HUE_FAMILY_COUNT; f++)
        if (pixels[static_cast<size_t>(f)] > pixels[static_cast<size_t>(best)] || best == HueFamily::GREY)
            best = static_cast<HueFamily>(f);
    return best;
}

void count_hues(BITMAP* picture, const RGB* palette, HueCounts& counts)
{
    for (int y = 0; y < picture->h; y++)
        for (int x = 0; x < picture->w; x++) {
            const int index = getpixel(picture, x, y);
            // Index 0 is background and index 1 is outline ink; neither counts as lit.
            if (index != 0 && index != INK)
                counts.pixels[static_cast<size_t>(hue_family(palette[index]))]++;
        }
}

void count_hues(const RLE_SPRITE* sprite, const RGB* palette, HueCounts& counts)
{
    BITMAP* picture = render_sprite(sprite);
    count_hues(picture, palette, counts);
    destroy_bitmap(picture);
}
