#include "icon_art.h"

#include "hero_ship.h"
#include "indexed_image.h"
#include "png_file.h"
#include "relief.h"

#include "display/palette.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr const char* ICON_NAME = "vorantine";
constexpr int ICON_SIZES[] = {16, 32, 48, 64, 128, 256};
// Each icon pixel is the average of this many pixels a side, drawn in the
// game's palette, so that its edges come out smooth.
constexpr int SUPERSAMPLING = 4;

// The badge: a bevelled steel rim round a face of deep space blue.
constexpr double RIM_RADIUS = 0.48;  // of the icon's side
constexpr double FACE_RADIUS = 0.4;
constexpr int SPACE_BLUE = 7;
// The fighter, nose up and banking a little, as on the player's first turn.
constexpr double SHIP_HALF_WIDTH = 0.31;
constexpr double SHIP_HALF_LENGTH = 0.33;
constexpr double SHIP_ROLL = -0.2;  // radians
// Its ink outline, in icon pixels.
constexpr double OUTLINE_WIDTH = 0.75;

BITMAP* emblem(int side)
{
    BITMAP* canvas = new_canvas(side, side);
    const int centre = side / 2;
    emboss(
        canvas, STEEL, side / 20,
        [&](BITMAP* mask) { circlefill(mask, centre, centre, static_cast<int>(side * RIM_RADIUS), MASK); },
        LIGHT_FROM_TOP_LEFT);
    circlefill(canvas, centre, centre, static_cast<int>(side * FACE_RADIUS), SPACE_BLUE);

    BITMAP* ship = new_canvas(side, side);
    const std::vector<Facet> facets = hero_ship_facets();
    const MeshView view{SHIP_ROLL, side * SHIP_HALF_WIDTH, side * SHIP_HALF_LENGTH, side / 2.0, side / 2.0};
    render_mesh(ship, facets.data(), static_cast<int>(facets.size()), view);
    const int outline_passes = std::max(1, static_cast<int>(std::lround(OUTLINE_WIDTH * SUPERSAMPLING)));
    for (int pass = 0; pass < outline_passes; pass++)
        outline(ship);
    for (int y = 0; y < side; y++)
        for (int x = 0; x < side; x++)
            if (_getpixel(ship, x, y) == OUTLINE_MARKER)
                _putpixel(ship, x, y, INK);
    draw_sprite(canvas, ship, 0, 0);
    destroy_bitmap(ship);
    return canvas;
}

int widened(int six_bit)
{
    return six_bit * 255 / 63;
}

// Each block of SUPERSAMPLING x SUPERSAMPLING palette pixels becomes one
// pixel: the average colour of its drawn pixels, as opaque as they are many.
RgbaImage averaged(BITMAP* art, const RGB* palette, int size)
{
    RgbaImage image{size, size, std::vector<uint8_t>(static_cast<size_t>(size) * size * 4)};
    constexpr int BLOCK = SUPERSAMPLING * SUPERSAMPLING;
    for (int y = 0; y < size; y++) {
        for (int x = 0; x < size; x++) {
            int r = 0, g = 0, b = 0, drawn = 0;
            for (int sy = 0; sy < SUPERSAMPLING; sy++)
                for (int sx = 0; sx < SUPERSAMPLING; sx++) {
                    const int index = _getpixel(art, x * SUPERSAMPLING + sx, y * SUPERSAMPLING + sy);
                    if (index == TRANSPARENT)
                        continue;
                    r += widened(palette[index].r);
                    g += widened(palette[index].g);
                    b += widened(palette[index].b);
                    drawn++;
                }
            uint8_t* pixel = &image.pixels[(static_cast<size_t>(y) * size + x) * 4];
            if (drawn > 0) {
                pixel[0] = static_cast<uint8_t>((r + drawn / 2) / drawn);
                pixel[1] = static_cast<uint8_t>((g + drawn / 2) / drawn);
                pixel[2] = static_cast<uint8_t>((b + drawn / 2) / drawn);
            }
            pixel[3] = static_cast<uint8_t>((255 * drawn + BLOCK / 2) / BLOCK);
        }
    }
    return image;
}

// The window manager shows the window's icon small, beside the title and
// in the task switcher.
constexpr int WINDOW_ICON_SIZE = 48;
// A pixel less than half covered is left out of the window icon, which has
// no partial transparency.
constexpr int OPAQUE_ENOUGH = 128;
constexpr int ICON_STAGE = 1;
// Two characters name each colour of the pixmap: enough for every colour a
// 48x48 icon can have.
// No quote or backslash among them, so the names go into C++ strings as they are.
constexpr char NAME_CHARACTERS[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz+/";
constexpr int NAME_CHARACTER_COUNT = sizeof NAME_CHARACTERS - 1;

std::string colour_name(int index)
{
    return {NAME_CHARACTERS[index / NAME_CHARACTER_COUNT], NAME_CHARACTERS[index % NAME_CHARACTER_COUNT]};
}

// The pixmap's text, line by line, as the X pixmap format has it.
std::vector<std::string> pixmap_lines(const RgbaImage& image)
{
    std::map<uint32_t, int> colours;
    std::vector<uint32_t> pixel_colours;
    constexpr uint32_t NONE = 0xffffffffu;
    for (int i = 0; i < image.width * image.height; i++) {
        const uint8_t* p = &image.pixels[static_cast<size_t>(i) * 4];
        const uint32_t colour = p[3] < OPAQUE_ENOUGH ? NONE : (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
        colours.emplace(colour, static_cast<int>(colours.size()));
        pixel_colours.push_back(colour);
    }
    char header[64];
    std::snprintf(header, sizeof header, "%d %d %zu 2", image.width, image.height, colours.size());
    std::vector<std::string> lines{header};
    for (const auto& [colour, index] : colours) {
        char line[32];
        if (colour == NONE)
            std::snprintf(line, sizeof line, "%s c None", colour_name(index).c_str());
        else
            std::snprintf(line, sizeof line, "%s c #%06X", colour_name(index).c_str(), colour);
        lines.push_back(line);
    }
    for (int y = 0; y < image.height; y++) {
        std::string row;
        for (int x = 0; x < image.width; x++)
            row += colour_name(colours.at(pixel_colours[static_cast<size_t>(y) * image.width + x]));
        lines.push_back(row);
    }
    return lines;
}

// The sizes the window's _NET_WM_ICON offers; the desktop picks the one
// its panel and task switcher need.
constexpr int NET_ICON_SIZES[] = {16, 32, 48, 64};

// Width, height, then each pixel as 0xAARRGGBB, row by row, for each size:
// the property's own layout.
std::vector<uint32_t> net_icon_cardinals(const PALETTE& palette)
{
    std::vector<uint32_t> cardinals;
    for (const int size : NET_ICON_SIZES) {
        BITMAP* art = emblem(size * SUPERSAMPLING);
        const RgbaImage image = averaged(art, palette, size);
        destroy_bitmap(art);
        cardinals.push_back(static_cast<uint32_t>(image.width));
        cardinals.push_back(static_cast<uint32_t>(image.height));
        for (int i = 0; i < image.width * image.height; i++) {
            const uint8_t* p = &image.pixels[static_cast<size_t>(i) * 4];
            cardinals.push_back((uint32_t{p[3]} << 24) | (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2]);
        }
    }
    return cardinals;
}

} // namespace

void write_window_icon_source(const std::string& path)
{
    PALETTE palette;
    compute_stage_palette(ICON_STAGE, palette);
    BITMAP* art = emblem(WINDOW_ICON_SIZE * SUPERSAMPLING);
    const std::vector<std::string> lines = pixmap_lines(averaged(art, palette, WINDOW_ICON_SIZE));
    destroy_bitmap(art);
    FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        std::fprintf(stderr, "datagen: cannot write %s\n", path.c_str());
        std::exit(1);
    }
    std::fputs("// Made by the data generator from the game's icon art.\n#include \"desktop/window_icon.h\"\n\n"
               "const char* window_icon_pixmap[] = {\n", file);
    for (const std::string& line : lines)
        std::fprintf(file, "    \"%s\",\n", line.c_str());
    std::fputs("};\n\nconst uint32_t window_icon_cardinals[] = {", file);
    const std::vector<uint32_t> cardinals = net_icon_cardinals(palette);
    for (size_t i = 0; i < cardinals.size(); i++)
        std::fprintf(file, "%s0x%08X,", i % 8 == 0 ? "\n    " : " ", cardinals[i]);
    std::fprintf(file, "\n};\nconst size_t window_icon_cardinal_count = %zu;\n", cardinals.size());
    std::fclose(file);
}

void write_icons(const std::string& theme_directory)
{
    PALETTE palette;
    compute_stage_palette(ICON_STAGE, palette);
    for (const int size : ICON_SIZES) {
        const std::string size_name = std::to_string(size) + "x" + std::to_string(size);
        const std::string folder = theme_directory + "/hicolor/" + size_name + "/apps";
        make_directories(folder.c_str());
        BITMAP* art = emblem(size * SUPERSAMPLING);
        save_png((folder + "/" + ICON_NAME + ".png").c_str(), averaged(art, palette, size));
        destroy_bitmap(art);
    }
}
