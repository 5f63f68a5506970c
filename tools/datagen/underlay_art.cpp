#include "sprite_sheets.h"

#include "relief.h"
#include "indexed_image.h"
#include "sheet_layout.h"

#include "core/data_files.h"

#include <cmath>
#include <cstdint>

namespace {

// The two backdrops: the hull of the station far below, seen between the
// girders. Everything is dark so that ships and tiles stand out; the game
// rims every shape with ink where it meets the ground colour 2. The
// pictures repeat vertically: every shape is also drawn a picture height
// above and below, on a canvas taller than the picture by a margin, so
// bevels run on across the seam.
constexpr int WIDTH = 320;
constexpr int HEIGHT = 480;
constexpr int MARGIN = 16;
constexpr int GROUND = 2;

struct HullColours {
    Ramp hull;   // module frames
    Ramp panel;  // panels sunk into the modules
    Ramp pipe;
    int seam;
    int window, window_glint;
    int lamp, lamp_hot, lamp_halo;
};

// Each backdrop keeps to one family: cool grey steel with blue-grey panels
// on the left, brown and bronze on the right, none of it a bullet's colour.
// The lights are the only strong colours, teal as no bullet is, and large
// enough to read as lights.
inline constexpr int steel_hull_shades[] = {1, 207, 6, 206, 205};
inline constexpr int steel_panel_shades[] = {1, 193, 195, 199, 207, 231, 213};
inline constexpr int steel_pipe_shades[] = {1, 231, 213, 235, 64, 60};
inline constexpr int bronze_hull_shades[] = {1, 207, 176, 181, 153, 152, 191};
inline constexpr int bronze_panel_shades[] = {1, 193, 207, 6, 176};
inline constexpr int bronze_pipe_shades[] = {1, 176, 152, 174, 191, 190};

const HullColours hull_colours[2] = {
    {ramp_of(steel_hull_shades), ramp_of(steel_panel_shades), ramp_of(steel_pipe_shades), 1, 154, 205,
     SCENERY_LAMP, SCENERY_LAMP_HOT, 154},
    {ramp_of(bronze_hull_shades), ramp_of(bronze_panel_shades), ramp_of(bronze_pipe_shades), 1, 220, 205,
     SCENERY_LAMP, SCENERY_LAMP_HOT, 154},
};

// Our own repeatable sequence, so the pictures never change between builds.
struct Sequence {
    uint32_t state;
    int below(int n)
    {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 8) % static_cast<uint32_t>(n));
    }
};

// A vertical strip of the hull, cut into modules with gaps between them.
struct Lane {
    int x, w;
};

const Lane lanes[2][4] = {
    {{6, 38}, {58, 110}, {176, 88}, {278, 36}},
    {{4, 60}, {74, 70}, {156, 104}, {272, 44}},
};

struct Pipe {
    int x, radius;
};

const Pipe pipes[2][3] = {
    {{50, 4}, {170, 3}, {270, 5}},
    {{68, 3}, {150, 4}, {266, 3}},
};

// Draws `shape` at y, y - HEIGHT and y + HEIGHT on the tall canvas.
template <typename Shape>
void wrapped(BITMAP* m, int y, Shape shape)
{
    for (int dy : {-HEIGHT, 0, HEIGHT})
        shape(m, y + dy + MARGIN);
}

// A round lamp with a hot centre and a dark halo that parts it from the hull.
void draw_lamp(BITMAP* canvas, int x, int y, const HullColours& c)
{
    wrapped(canvas, y, [&](BITMAP* t, int wy) {
        circlefill(t, x, wy, 3, c.lamp_halo);
        circlefill(t, x, wy, 2, c.lamp);
        rectfill(t, x - 1, wy - 1, x, wy, c.lamp_hot);
    });
}

void draw_module(BITMAP* canvas, const Lane& lane, int top, int h, const HullColours& c, Sequence& random)
{
    emboss(canvas, c.hull, 3, [&](BITMAP* m) {
        wrapped(m, top, [&](BITMAP* t, int y) { rectfill(t, lane.x, y, lane.x + lane.w - 1, y + h - 1, MASK); });
    }, LIGHT_FROM_TOP_LEFT);
    const int kind = random.below(3);
    // A panel sunk into the module's frame, its far edges catching the light.
    if (lane.w > 30 && h > 30)
        emboss(canvas, c.panel, 2, [&](BITMAP* m) {
            wrapped(m, top, [&](BITMAP* t, int y) {
                rectfill(t, lane.x + 5, y + 14, lane.x + lane.w - 6, y + h - 6, MASK);
            });
        }, SUNK_UNDER_TOP_LEFT);
    wrapped(canvas, top, [&](BITMAP* t, int y) {
        // Panel seams across the module.
        for (int sy = y + 18; sy < y + h - 8; sy += 22)
            hline(t, lane.x + 6, sy, lane.x + lane.w - 7, c.seam);
        if (kind == 0) {
            // A row of lit windows, each with a glint in its top corner.
            for (int wx = lane.x + 6; wx < lane.x + lane.w - 8; wx += 7) {
                rectfill(t, wx, y + 6, wx + 3, y + 9, c.window);
                putpixel(t, wx, y + 6, c.window_glint);
            }
        } else if (kind == 1) {
            // A vent grille.
            for (int vy = y + 8; vy < y + h - 8 && vy < y + 40; vy += 3)
                hline(t, lane.x + 6, vy, lane.x + lane.w - 7, c.seam);
        }
    });
    if (kind == 2 && h > 40 && lane.w > 40)
        emboss(canvas, c.hull, 4, [&](BITMAP* m) {
            wrapped(m, top, [&](BITMAP* t, int y) { circlefill(t, lane.x + lane.w / 2, y + h / 2, 14, MASK); });
        }, LIGHT_FROM_TOP_LEFT);
    if (h > 24)
        draw_lamp(canvas, lane.x + lane.w - 8, top + 8, c);
}

// Modules of random heights fill each lane from top to bottom; the last
// one ends where the first began a picture height further down.
void draw_lane(BITMAP* canvas, const Lane& lane, const HullColours& c, Sequence& random)
{
    const int start = random.below(40);
    int top = start;
    while (top < start + HEIGHT - 60) {
        const int gap = 6 + random.below(10);
        int h = 40 + random.below(110);
        if (top + h + gap > start + HEIGHT - 50)
            h = start + HEIGHT - gap - top;
        draw_module(canvas, lane, top, h, c, random);
        top += h + gap;
    }
}

void draw_pipes(BITMAP* canvas, const Pipe* side_pipes, const HullColours& c)
{
    for (int p = 0; p < 3; p++) {
        const Pipe& pipe = side_pipes[p];
        emboss(canvas, c.pipe, pipe.radius, [&](BITMAP* m) {
            rectfill(m, pipe.x - pipe.radius, 0, pipe.x + pipe.radius, m->h - 1, MASK);
        }, LIGHT_FROM_TOP_LEFT);
        // Clamps every 60 rows, a divisor of the picture height.
        for (int y = MARGIN; y < MARGIN + HEIGHT; y += 60)
            emboss(canvas, c.hull, 1, [&](BITMAP* m) {
                rectfill(m, pipe.x - pipe.radius - 1, y, pipe.x + pipe.radius + 1, y + 3, MASK);
            }, LIGHT_FROM_TOP_LEFT);
    }
}

// Landmarks: a few large, unlike features per picture height, so the eye
// has something to follow down the screen and the loop is hard to spot.
enum class Landmark : int32_t { HATCH, RADIATOR, ANTENNA };

struct LandmarkPlace {
    Landmark kind;
    int x, y;
};

const LandmarkPlace landmarks[2][3] = {
    {{Landmark::HATCH, 112, 96}, {Landmark::RADIATOR, 214, 250}, {Landmark::ANTENNA, 62, 372}},
    {{Landmark::RADIATOR, 30, 60}, {Landmark::HATCH, 206, 210}, {Landmark::ANTENNA, 120, 400}},
};

// A docking hatch: a thick bolted ring round a sunk door with a cross bar.
void draw_hatch(BITMAP* canvas, int x, int y, const HullColours& c)
{
    emboss(canvas, c.hull, 6, [&](BITMAP* m) {
        wrapped(m, y, [&](BITMAP* t, int wy) { circlefill(t, x, wy, 30, MASK); });
    }, LIGHT_FROM_TOP_LEFT);
    emboss(canvas, c.panel, 4, [&](BITMAP* m) {
        wrapped(m, y, [&](BITMAP* t, int wy) { circlefill(t, x, wy, 21, MASK); });
    }, SUNK_UNDER_TOP_LEFT);
    emboss(canvas, c.hull, 2, [&](BITMAP* m) {
        wrapped(m, y, [&](BITMAP* t, int wy) {
            rectfill(t, x - 20, wy - 3, x + 20, wy + 3, MASK);
            rectfill(t, x - 3, wy - 20, x + 3, wy + 20, MASK);
        });
    }, LIGHT_FROM_TOP_LEFT);
    for (int i = 0; i < 8; i++) {
        const double a = i * 3.14159265 / 4;
        const int bx = x + static_cast<int>(std::lround(25 * std::cos(a)));
        const int by = y + static_cast<int>(std::lround(25 * std::sin(a)));
        emboss(canvas, c.pipe, 1, [&](BITMAP* m) {
            wrapped(m, by, [&](BITMAP* t, int wy) { circlefill(t, bx, wy, 2, MASK); });
        }, LIGHT_FROM_TOP_LEFT);
    }
    draw_lamp(canvas, x + 26, y - 26, c);
}

// A heat radiator: a frame holding a row of lit fins.
void draw_radiator(BITMAP* canvas, int x, int y, const HullColours& c)
{
    constexpr int W = 76, H = 110;
    emboss(canvas, c.hull, 4, [&](BITMAP* m) {
        wrapped(m, y, [&](BITMAP* t, int wy) { rectfill(t, x, wy, x + W - 1, wy + H - 1, MASK); });
    }, LIGHT_FROM_TOP_LEFT);
    for (int fx = x + 7; fx + 6 < x + W - 5; fx += 9)
        emboss(canvas, c.pipe, 3, [&](BITMAP* m) {
            wrapped(m, y, [&](BITMAP* t, int wy) { rectfill(t, fx, wy + 8, fx + 6, wy + H - 9, MASK); });
        }, LIGHT_FROM_TOP_LEFT);
    draw_lamp(canvas, x + 8, y + H + 6, c);
    draw_lamp(canvas, x + W - 9, y + H + 6, c);
}

// An antenna mast on a round base, its dish turned to the top left.
void draw_antenna(BITMAP* canvas, int x, int y, const HullColours& c)
{
    emboss(canvas, c.hull, 4, [&](BITMAP* m) {
        wrapped(m, y, [&](BITMAP* t, int wy) { circlefill(t, x, wy + 30, 18, MASK); });
    }, LIGHT_FROM_TOP_LEFT);
    emboss(canvas, c.pipe, 2, [&](BITMAP* m) {
        wrapped(m, y, [&](BITMAP* t, int wy) { rectfill(t, x - 2, wy - 10, x + 2, wy + 30, MASK); });
    }, LIGHT_FROM_TOP_LEFT);
    emboss(canvas, c.panel, 5, [&](BITMAP* m) {
        wrapped(m, y, [&](BITMAP* t, int wy) { ellipsefill(t, x, wy - 14, 22, 12, MASK); });
    }, SUNK_UNDER_TOP_LEFT);
    emboss(canvas, c.pipe, 2, [&](BITMAP* m) {
        wrapped(m, y, [&](BITMAP* t, int wy) { circlefill(t, x, wy - 14, 4, MASK); });
    }, LIGHT_FROM_TOP_LEFT);
    draw_lamp(canvas, x, y - 30, c);
}

void draw_landmark(BITMAP* canvas, const LandmarkPlace& place, const HullColours& c)
{
    switch (place.kind) {
    case Landmark::HATCH:
        draw_hatch(canvas, place.x, place.y, c);
        break;
    case Landmark::RADIATOR:
        draw_radiator(canvas, place.x, place.y, c);
        break;
    case Landmark::ANTENNA:
        draw_antenna(canvas, place.x, place.y, c);
        break;
    }
}

void write_underlay(const std::string& gfx_directory, const char* game_path, int side, uint32_t seed)
{
    const HullColours& colours = hull_colours[side];
    BITMAP* canvas = blank_image(WIDTH, HEIGHT + 2 * MARGIN, GROUND);
    Sequence random{seed};
    for (const Lane& lane : lanes[side])
        draw_lane(canvas, lane, colours, random);
    draw_pipes(canvas, pipes[side], colours);
    for (const LandmarkPlace& place : landmarks[side])
        draw_landmark(canvas, place, colours);
    BITMAP* picture = blank_image(WIDTH, HEIGHT, GROUND);
    blit(canvas, picture, 0, MARGIN, 0, 0, WIDTH, HEIGHT);
    destroy_bitmap(canvas);
    save_sheet(gfx_directory, game_path, picture);
}

} // namespace

void write_underlays(const std::string& gfx_directory)
{
    write_underlay(gfx_directory, LEFT_UNDERLAY_FILE, 0, 0x5eed1u);
    write_underlay(gfx_directory, RIGHT_UNDERLAY_FILE, 1, 0x5eed2u);
}
