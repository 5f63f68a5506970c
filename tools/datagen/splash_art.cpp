/*
 * Paints the 640x480 title picture and two text plates in a palette of their own. build_palette
 * fills four ramps of 48 shades, and every drawing step picks a colour as a ramp's first index
 * plus an offset, with shade dithering a 0..1 brightness into one. The title is painted back to
 * front, each layer overwriting the last: noisy sky and stars, the lit planet, the faceted ship
 * and its flames, then the shadowed lettering. All three pictures are saved with the same palette
 * and freed.
 */
#include "splash_art.h"

#include "indexed_image.h"
#include "lettering.h"

#include "core/data_files.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

constexpr int WIDTH = 640;
constexpr int HEIGHT = 480;

// The splash palette is four ramps of 48 shades each.
constexpr int RAMP_LENGTH = 48;
// Each ramp takes 48 entries from its first index, so they fill 1..48, 64..111, 128..175 and
// 192..239; index 0 and the gaps stay black.
constexpr int SPACE_RAMP = 1;
constexpr int FIRE_RAMP = 64;
constexpr int STEEL_RAMP = 128;
constexpr int TEAL_RAMP = 192;
constexpr int WHITE = 255;

// Components use the 0..63 range of Allegro palette entries.
struct Colour {
    double r, g, b;
};

// `first` is the palette index of shade 0; the four stops are spread evenly over the 48 shades.
struct Ramp {
    int first;
    Colour stops[4];
};

const Ramp ramps[] = {
    {SPACE_RAMP, {{0, 0, 3}, {6, 3, 16}, {22, 8, 32}, {44, 22, 46}}},
    {FIRE_RAMP, {{12, 1, 0}, {44, 10, 0}, {63, 40, 4}, {63, 63, 44}}},
    {STEEL_RAMP, {{3, 4, 7}, {16, 20, 28}, {36, 42, 52}, {60, 62, 63}}},
    {TEAL_RAMP, {{0, 2, 5}, {0, 16, 26}, {12, 42, 50}, {48, 63, 63}}},
};

void build_palette(PALETTE palette)
{
    for (int i = 0; i < PAL_SIZE; i++)
        palette[i] = RGB{0, 0, 0, 0};
    for (const Ramp& ramp : ramps) {
        for (int i = 0; i < RAMP_LENGTH; i++) {
            // t runs from 0 at shade 0 to 3 at shade 47; shade 16 gives t = 48/47, so stop 1 with
            // f near 0.02.
            const double t = 3.0 * i / (RAMP_LENGTH - 1);
            // Capping at 2 sends shade 47 (t = 3) to stop 2 with f = 1, landing exactly on the
            // last stop instead of reading past the array.
            const int stop = std::min(2, static_cast<int>(t));
            const double f = t - stop;
            const Colour& a = ramp.stops[stop];
            const Colour& b = ramp.stops[stop + 1];
            palette[ramp.first + i] = RGB{static_cast<unsigned char>(std::lround(a.r + (b.r - a.r) * f)),
                                          static_cast<unsigned char>(std::lround(a.g + (b.g - a.g) * f)),
                                          static_cast<unsigned char>(std::lround(a.b + (b.b - a.b) * f)), 0};
        }
    }
    palette[WHITE] = RGB{63, 63, 63, 0};
}

// Ordered 4x4 dithering turns a brightness 0..1 into a ramp shade without
// visible banding.
const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// Scales brightness to 0..47, takes the whole shade and moves one shade up when the fraction beats
// this pixel's Bayer threshold (k + 0.5) / 16. Level 10.4 becomes 11 where k is 4 (threshold 0.28)
// but stays 10 where k is 8 (0.53).
int shade(int ramp, double brightness, int x, int y)
{
    const double level = std::clamp(brightness, 0.0, 1.0) * (RAMP_LENGTH - 1);
    int index = static_cast<int>(level);
    if (level - index > (bayer[y & 3][x & 3] + 0.5) / 16.0)
        index++;
    // The cap keeps a bumped index from running into the next ramp.
    return ramp + std::min(index, RAMP_LENGTH - 1);
}

// Multiplies and xor-shifts coordinates and seed into 32 bits; unsigned overflow wraps by
// definition, so the same inputs always give the same value and every build paints the same
// picture.
uint32_t hash(int x, int y, uint32_t seed)
{
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

double lattice(int x, int y, uint32_t seed)
{
    // The low 16 bits scaled to 0..1 inclusive.
    return (hash(x, y, seed) & 0xffff) / 65535.0;
}

// Blends the four surrounding lattice values with smoothstep weights fx²(3 − 2fx), so the noise
// equals the lattice value at whole coordinates and is flat there; floor keeps negative
// coordinates in the cell below.
double value_noise(double x, double y, uint32_t seed)
{
    const int ix = static_cast<int>(std::floor(x));
    const int iy = static_cast<int>(std::floor(y));
    const double fx = x - ix, fy = y - iy;
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double top = lattice(ix, iy, seed) + (lattice(ix + 1, iy, seed) - lattice(ix, iy, seed)) * sx;
    const double bottom = lattice(ix, iy + 1, seed) + (lattice(ix + 1, iy + 1, seed) - lattice(ix, iy + 1, seed)) * sx;
    return top + (bottom - top) * sy;
}

double clouds(double x, double y, uint32_t seed)
{
    double sum = 0, amplitude = 0.5, frequency = 1;
    // Five octaves, each half as strong and 2.03 times as fine, so the sum stays below 0.97.
    for (int octave = 0; octave < 5; octave++) {
        sum += amplitude * value_noise(x * frequency, y * frequency, seed + octave);
        amplitude *= 0.5;
        frequency *= 2.03;
    }
    return sum;
}

void draw_sky(BITMAP* image)
{
    for (int y = 0; y < HEIGHT; y++)
        for (int x = 0; x < WIDTH; x++) {
            // One noise cell spans 160x120 pixels, four by four across the picture.
            const double nebula = clouds(x / 160.0, y / 120.0, 7);
            // Equals 1 on the diagonal y = 0.55x + 60 and fades with distance from it over about
            // 150 pixels.
            const double band = std::exp(-std::pow((y - 0.55 * x - 60) / 150.0, 2));
            // The base rises from 0.06 at the top to 0.18 at the bottom; nebula adds light only
            // where the noise exceeds 0.35, and mostly near the band.
            const double brightness = 0.06 + 0.12 * y / HEIGHT + band * std::max(0.0, nebula - 0.35) * 1.6;
            putpixel(image, x, y, shade(SPACE_RAMP, brightness, x, y));
        }
    // Star positions and brightness come from the hash with seed 99; the second argument (1 to 4)
    // gives each star independent values.
    for (int i = 0; i < 700; i++) {
        const int x = static_cast<int>(hash(i, 1, 99) % WIDTH);
        const int y = static_cast<int>(hash(i, 2, 99) % HEIGHT);
        // A product of two uniform values leans toward dim stars; brightness stays between 0.3 and
        // 1.
        const double brightness = 0.3 + 0.7 * lattice(i, 3, 99) * lattice(i, 4, 99);
        putpixel(image, x, y, shade(STEEL_RAMP, brightness, x, y));
        // Only stars brighter than 0.85 get a cross three pixels long each way, dimming by 0.22
        // per pixel.
        if (brightness > 0.85) {
            for (int d = 1; d <= 3; d++) {
                const int glint = shade(STEEL_RAMP, brightness - 0.22 * d, x, y);
                putpixel(image, x - d, y, glint);
                putpixel(image, x + d, y, glint);
                putpixel(image, x, y - d, glint);
                putpixel(image, x, y + d, glint);
            }
        }
    }
}

struct Vec {
    double x, y, z;
};

double dot(const Vec& a, const Vec& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Expects a nonzero vector; a zero length would divide by zero.
Vec normalised(Vec v)
{
    const double length = std::sqrt(dot(v, v));
    return {v.x / length, v.y / length, v.z / length};
}

// Direction toward the light: up and to the left, and out of the screen toward the viewer.
const Vec light = normalised({-0.65, -0.6, 0.45});

void draw_planet(BITMAP* image)
{
    // The centre lies below the bottom edge (650 > 480), so only the top of the sphere shows;
    // `haze` is the glow's reach in pixels past the rim.
    const double cx = 500, cy = 650, radius = 380, haze = 18;
    for (int y = 0; y < HEIGHT; y++)
        for (int x = 0; x < WIDTH; x++) {
            // Offsets in units of the radius, so the disc is r2 <= 1.
            const double dx = (x - cx) / radius, dy = (y - cy) / radius;
            const double r2 = dx * dx + dy * dy;
            if (r2 <= 1) {
                // The sphere's surface normal at this pixel, facing the viewer.
                const Vec normal{dx, dy, std::sqrt(1 - r2)};
                const double lit = std::max(0.0, dot(normal, light));
                // Vertical coordinates are scaled 14 times against 3 horizontally, stretching the
                // noise into wide horizontal bands.
                const double bands = clouds(dx * 3 + 10, dy * 14, 31);
                // Ambient 0.05, the lit term varied by the bands, and a rim brightening 0.15·(1 −
                // z)³ that grows toward the edge.
                const double brightness = 0.05 + lit * (0.55 + 0.5 * bands) + 0.15 * std::pow(1 - normal.z, 3);
                putpixel(image, x, y, shade(TEAL_RAMP, brightness, x, y));
            } else {
                // Pixels past the rim, as a distance in pixels.
                const double distance = (std::sqrt(r2) - 1) * radius;
                if (distance < haze) {
                    const Vec rim = normalised({dx, dy, 0});
                    const double facing = std::max(0.0, dot(rim, light));
                    // Fades linearly to zero at `haze` and is strongest on the rim facing the
                    // light; glows under 0.08 leave the sky untouched.
                    const double glow = (1 - distance / haze) * (0.2 + 0.8 * facing);
                    if (glow > 0.08)
                        putpixel(image, x, y, shade(TEAL_RAMP, glow, x, y));
                }
            }
        }
}

// The ship is a low-polygon hull: each facet is flat shaded by how squarely
// it faces the light, so the shape reads in depth.
struct Facet {
    // Corner offsets in pixels from the ship's centre, with negative y toward the nose; the normal
    // need not be unit length, since it is normalised where it is used.
    double points[3][2];
    Vec normal;
};

const Facet hull[] = {
    {{{0, -120}, {-16, -20}, {0, -5}}, {-0.5, -0.3, 0.8}},     // nose, left
    {{{0, -120}, {16, -20}, {0, -5}}, {0.5, -0.3, 0.8}},       // nose, right
    {{{-16, -20}, {-95, 55}, {-20, 40}}, {-0.3, -0.6, 0.75}},  // wing, left upper
    {{{16, -20}, {95, 55}, {20, 40}}, {0.3, -0.6, 0.75}},      // wing, right upper
    {{{-95, 55}, {-20, 40}, {-60, 70}}, {-0.2, 0.6, 0.8}},     // wing, left trailing
    {{{95, 55}, {20, 40}, {60, 70}}, {0.2, 0.6, 0.8}},         // wing, right trailing
    {{{-16, -20}, {0, -5}, {-20, 40}}, {-0.7, 0.1, 0.7}},      // body, left
    {{{16, -20}, {0, -5}, {20, 40}}, {0.7, 0.1, 0.7}},         // body, right
    {{{0, -5}, {-20, 40}, {0, 58}}, {-0.4, 0.4, 0.8}},         // tail, left
    {{{0, -5}, {20, 40}, {0, 58}}, {0.4, 0.4, 0.8}},           // tail, right
    {{{-95, 55}, {-104, 20}, {-88, 52}}, {-0.8, -0.2, 0.55}},  // wing tip, left
    {{{95, 55}, {104, 20}, {88, 52}}, {0.8, -0.2, 0.55}},      // wing tip, right
};

// Six nested ellipses, widest and longest first, each narrower, shorter and hotter: layer 0 has
// half width 9, the full length and shade 0, layer 5 half width 3, 0.3 of the length and shade 47.
// Centring each at y + reach/2 makes every layer start at y and hang downward.
void draw_engine_flame(BITMAP* image, int x, int y, int length)
{
    for (int layer = 0; layer < 6; layer++) {
        const double t = layer / 5.0;
        const int half_width = static_cast<int>(9 - 6 * t);
        const int reach = static_cast<int>(length * (1 - 0.7 * t));
        ellipsefill(image, x, y + reach / 2, half_width, reach / 2, FIRE_RAMP + static_cast<int>(t * (RAMP_LENGTH - 1)));
    }
}

void draw_ship(BITMAP* image, int cx, int cy)
{
    // Flames go down first so the hull covers their tops at the tail.
    draw_engine_flame(image, cx - 12, cy + 58, 70);
    draw_engine_flame(image, cx + 12, cy + 58, 70);
    for (const Facet& facet : hull) {
        const double lit = std::max(0.0, dot(normalised(facet.normal), light));
        // Maps lit 0..1 to shade offsets 7..47; lit 0.5 gives 0.575 × 47, shade 27.
        const int colour = STEEL_RAMP + static_cast<int>((0.15 + 0.85 * lit) * (RAMP_LENGTH - 1));
        triangle(image, cx + static_cast<int>(facet.points[0][0]), cy + static_cast<int>(facet.points[0][1]),
                 cx + static_cast<int>(facet.points[1][0]), cy + static_cast<int>(facet.points[1][1]),
                 cx + static_cast<int>(facet.points[2][0]), cy + static_cast<int>(facet.points[2][1]), colour);
    }
    // Canopy with a glint of the light source.
    ellipsefill(image, cx, cy - 30, 6, 18, TEAL_RAMP + 20);
    // The glint sits up and to the left, on the side toward the light.
    ellipsefill(image, cx - 2, cy - 36, 2, 8, TEAL_RAMP + 44);
    // Running lights on the wing tips.
    circlefill(image, cx - 102, cy + 22, 2, FIRE_RAMP + 40);
    // The left wing tip gets a fire shade, the right a teal one.
    circlefill(image, cx + 102, cy + 22, 2, TEAL_RAMP + 46);
}

int title_fill(int row, int height)
{
    // Row 0 gets the ramp's brightest shade, darkening by up to 30 shades over `height` rows.
    return FIRE_RAMP + RAMP_LENGTH - 1 - row * 30 / height;
}

int subtitle_fill(int row, int height)
{
    return STEEL_RAMP + RAMP_LENGTH - 1 - row * 14 / height;
}

int notice_fill(int row, int height)
{
    return TEAL_RAMP + RAMP_LENGTH - 1 - row * 18 / height;
}

// Centred across the picture; a dark copy is drawn first, shifted half a scale right and down as a
// shadow, then the filled lettering over it.
void draw_centred_title(BITMAP* image, const char* text, int top, int scale, RowColour fill)
{
    const int left = (WIDTH - lettering_width(text, scale)) / 2;
    draw_lettering(image, text, left + scale / 2, top + scale / 2, scale, [](int, int) { return SPACE_RAMP; },
                   SPACE_RAMP);
    draw_lettering(image, text, left, top, scale, fill, SPACE_RAMP + 4);
}

// A framed plate with a line of text, transparent around it.
BITMAP* notice(const char* text, int scale, int width, int height)
{
    BITMAP* plate = blank_image(width, height, 0);
    rectfill(plate, 0, 0, width - 1, height - 1, STEEL_RAMP + 6);
    rect(plate, 0, 0, width - 1, height - 1, STEEL_RAMP + 40);
    rect(plate, 2, 2, width - 3, height - 3, TEAL_RAMP + 30);
    const int left = (width - lettering_width(text, scale)) / 2;
    // Centres the text vertically as seven rows at each scale.
    const int top = (height - 7 * scale) / 2;
    draw_lettering(plate, text, left, top, scale, notice_fill, STEEL_RAMP);
    return plate;
}

} // namespace

void write_splash_pictures(const char* gfx_directory)
{
    PALETTE palette;
    build_palette(palette);
    // The file names are joined straight on, so `gfx_directory` must end in a separator.
    const std::string directory = gfx_directory;

    BITMAP* splash = blank_image(WIDTH, HEIGHT, 0);
    draw_sky(splash);
    draw_planet(splash);
    // The ship stands left of the planet, drawn after it so the hull covers the planet.
    draw_ship(splash, 190, 300);
    draw_centred_title(splash, "VORANTINE", 28, 6, title_fill);
    draw_centred_title(splash, "TANDELMORIX", 86, 6, title_fill);
    draw_centred_title(splash, "ONE SHIP  TWO BATTLEFIELDS", 150, 2, subtitle_fill);
    save_indexed((directory + gfx_file_name(SPLASH_FILE)).c_str(), splash, palette);
    destroy_bitmap(splash);

    BITMAP* wait = notice("PLEASE WAIT", 2, 170, 32);
    save_indexed((directory + gfx_file_name(WAIT_FILE)).c_str(), wait, palette);
    destroy_bitmap(wait);

    BITMAP* press = notice("PRESS SPACE", 3, 230, 44);
    save_indexed((directory + gfx_file_name(PRESS_FILE)).c_str(), press, palette);
    destroy_bitmap(press);
}
