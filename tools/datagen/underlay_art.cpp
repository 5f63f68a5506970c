#include "sprite_sheets.h"

#include "relief.h"
#include "indexed_image.h"
#include "sheet_layout.h"

#include "core/data_files.h"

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
    Ramp hull;
    Ramp pipe;
    int seam;
    int window;
    int lamp;
};

inline constexpr int blue_hull_shades[] = {1, 7, 6, 206, 205};
inline constexpr int blue_pipe_shades[] = {1, 7, 214, 54};
inline constexpr int brown_hull_shades[] = {1, 1, 3, 4, 180};
inline constexpr int brown_pipe_shades[] = {1, 3, 180, 181};

const HullColours hull_colours[2] = {
    {ramp_of(blue_hull_shades), ramp_of(blue_pipe_shades), 1, 10, 8},
    {ramp_of(brown_hull_shades), ramp_of(brown_pipe_shades), 1, 96, 184},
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

void draw_module(BITMAP* canvas, const Lane& lane, int top, int h, const HullColours& c, Sequence& random)
{
    emboss(canvas, c.hull, 3, [&](BITMAP* m) {
        wrapped(m, top, [&](BITMAP* t, int y) { rectfill(t, lane.x, y, lane.x + lane.w - 1, y + h - 1, MASK); });
    });
    const int kind = random.below(3);
    // A recessed panel inside the module's frame.
    if (lane.w > 30 && h > 30)
        emboss(canvas, c.hull, 2, [&](BITMAP* m) {
            wrapped(m, top, [&](BITMAP* t, int y) {
                rectfill(t, lane.x + 5, y + 14, lane.x + lane.w - 6, y + h - 6, MASK);
            });
        }, LIGHT_FROM_FRONT);
    wrapped(canvas, top, [&](BITMAP* t, int y) {
        // Panel seams across the module.
        for (int sy = y + 18; sy < y + h - 8; sy += 22)
            hline(t, lane.x + 3, sy, lane.x + lane.w - 4, c.seam);
        if (kind == 0) {
            // A row of lit windows.
            for (int wx = lane.x + 6; wx < lane.x + lane.w - 6; wx += 6)
                rectfill(t, wx, y + 8, wx + 2, y + 9, c.window);
        } else if (kind == 1) {
            // A vent grille.
            for (int vy = y + 8; vy < y + h - 8 && vy < y + 40; vy += 3)
                hline(t, lane.x + 6, vy, lane.x + lane.w - 7, c.seam);
        }
    });
    if (kind == 2 && h > 40 && lane.w > 40)
        emboss(canvas, c.hull, 4, [&](BITMAP* m) {
            wrapped(m, top, [&](BITMAP* t, int y) { circlefill(t, lane.x + lane.w / 2, y + h / 2, 14, MASK); });
        });
    wrapped(canvas, top, [&](BITMAP* t, int y) { putpixel(t, lane.x + 4, y + 4, c.lamp); });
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
        }, LIGHT_FROM_FRONT);
        // Clamps every 60 rows, a divisor of the picture height.
        for (int y = MARGIN; y < MARGIN + HEIGHT; y += 60)
            rectfill(canvas, pipe.x - pipe.radius - 1, y, pipe.x + pipe.radius + 1, y + 2, c.seam);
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
    BITMAP* picture = blank_image(WIDTH, HEIGHT, GROUND);
    blit(canvas, picture, 0, MARGIN, 0, 0, WIDTH, HEIGHT);
    destroy_bitmap(canvas);
    save_sheet(gfx_directory, game_path, picture);
}

} // namespace

void write_underlays(const std::string& gfx_directory)
{
    write_underlay(gfx_directory, UNDERLAY_FILE, 0, 0x5eed1u);
    write_underlay(gfx_directory, UNDERLAY2_FILE, 1, 0x5eed2u);
}
