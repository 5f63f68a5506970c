#include "relief.h"

#include "indexed_image.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The light's direction and how much diffuse light and shine it gives.
struct LightDirection {
    double x, y, z;
    double diffuse, shine;
};

// By Light: from the top of the screen and towards the viewer; from the
// viewer; from the top left; and from the bottom right, which makes a
// raised shape under a top-left light look sunk in.
const LightDirection light_directions[] = {
    {0, -0.7, 0.714, 0.6, 0.3},
    {0, 0, 1, 0.5, 0},
    {-0.5, -0.5, 0.707, 0.6, 0.25},
    {0.5, 0.5, 0.707, 0.6, 0},
};
constexpr double AMBIENT = 0.1;
constexpr double SHINE_POWER = 10;

// Distance from each inside pixel to the nearest outside one, looked for
// no further than `reach`; the canvas edge counts as outside. In each row
// the nearest outside pixel lies straight to one side, so each row's
// horizontal distances are found once and the search runs over rows alone
// (the icons' largest bevel would take half a minute pixel by pixel).
std::vector<double> edge_distances(BITMAP* mask, int reach)
{
    const int w = mask->w, h = mask->h;
    // Along each row: how far to the nearest outside pixel, either way.
    std::vector<int> across(static_cast<size_t>(w * h));
    for (int y = 0; y < h; y++) {
        int* row = &across[static_cast<size_t>(y * w)];
        for (int x = 0, since = 0; x < w; x++) {
            since = _getpixel(mask, x, y) ? since + 1 : 0;
            row[x] = since;
        }
        for (int x = w - 1, since = 0; x >= 0; x--) {
            since = _getpixel(mask, x, y) ? since + 1 : 0;
            row[x] = std::min(row[x], since);
        }
    }
    std::vector<double> distance(static_cast<size_t>(w * h), 0.0);
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) {
            if (!_getpixel(mask, x, y))
                continue;
            double nearest = reach + 1;
            for (int dy = -reach; dy <= reach; dy++) {
                const int ny = y + dy;
                const int dx = ny < 0 || ny >= h ? 0 : across[static_cast<size_t>(ny * w + x)];
                if (dx <= reach)
                    nearest = std::min(nearest, std::hypot(dx, dy));
            }
            distance[static_cast<size_t>(y * w + x)] = nearest;
        }
    }
    return distance;
}

void paint_mask(BITMAP* canvas, BITMAP* mask, const Ramp& ramp, int bevel, Light light)
{
    const LightDirection& to_light = light_directions[light];
    const int w = mask->w, h = mask->h;
    const int reach = std::max(bevel, 1);
    const std::vector<double> distance = edge_distances(mask, reach);
    // A quarter-round profile: steep at the edge, flat on top.
    auto height = [&](int x, int y) {
        x = std::clamp(x, 0, w - 1);
        y = std::clamp(y, 0, h - 1);
        const double t = std::min(distance[static_cast<size_t>(y * w + x)], reach + 0.0) / reach;
        return reach * std::sqrt(1 - (1 - t) * (1 - t));
    };
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) {
            if (!_getpixel(mask, x, y))
                continue;
            const double gx = (height(x + 1, y) - height(x - 1, y)) / 2;
            const double gy = (height(x, y + 1) - height(x, y - 1)) / 2;
            const double length = std::sqrt(gx * gx + gy * gy + 1);
            const double nx = -gx / length, ny = -gy / length, nz = 1 / length;
            const double diffuse = std::max(0.0, nx * to_light.x + ny * to_light.y + nz * to_light.z);
            // The viewer looks straight down, so the shine peaks where the
            // surface halves the angle between light and eye.
            const double hx = to_light.x, hy = to_light.y, hz = to_light.z + 1;
            const double half =
                std::max(0.0, (nx * hx + ny * hy + nz * hz) / std::sqrt(hx * hx + hy * hy + hz * hz));
            const double brightness = AMBIENT + to_light.diffuse * diffuse + to_light.shine * std::pow(half, SHINE_POWER);
            _putpixel(canvas, x, y, ramp_shade(ramp, brightness));
        }
    }
}

void emboss_mask(BITMAP* canvas, const Ramp& ramp, int bevel, const MaskDrawing& draw, bool symmetric, Light light)
{
    BITMAP* mask = new_canvas(canvas->w, canvas->h);
    draw(mask);
    if (symmetric) {
        BITMAP* mirrored = new_canvas(canvas->w, canvas->h);
        draw_sprite_h_flip(mirrored, mask, 0, 0);
        draw_sprite(mask, mirrored, 0, 0);
        destroy_bitmap(mirrored);
    }
    paint_mask(canvas, mask, ramp, bevel, light);
    destroy_bitmap(mask);
}

} // namespace

int ramp_shade(const Ramp& ramp, double brightness)
{
    // Clean bands of shade, no dithering: sprites this small look noisy
    // with it.
    const int index = static_cast<int>(std::lround(std::clamp(brightness, 0.0, 1.0) * (ramp.count - 1)));
    return ramp.shades[index];
}

void emboss(BITMAP* canvas, const Ramp& ramp, int bevel, const MaskDrawing& draw, Light light)
{
    emboss_mask(canvas, ramp, bevel, draw, false, light);
}

void emboss_symmetric(BITMAP* canvas, const Ramp& ramp, int bevel, const MaskDrawing& draw)
{
    emboss_mask(canvas, ramp, bevel, draw, true, LIGHT_FROM_TOP);
}

void poly(BITMAP* target, std::initializer_list<int> corners, int colour)
{
    const std::vector<int> points(corners);
    polygon(target, static_cast<int>(points.size() / 2), points.data(), colour);
}

void lamp(BITMAP* canvas, int x, int y, int radius, int colour, int highlight)
{
    circlefill(canvas, x, y, radius, colour);
    putpixel(canvas, x - radius / 2, y - radius / 2, highlight);
}

void outline(BITMAP* canvas)
{
    BITMAP* copy = new_canvas(canvas->w, canvas->h);
    blit(canvas, copy, 0, 0, 0, 0, canvas->w, canvas->h);
    for (int y = 0; y < canvas->h; y++) {
        for (int x = 0; x < canvas->w; x++) {
            if (getpixel(copy, x, y) != TRANSPARENT)
                continue;
            const bool beside = getpixel(copy, x + 1, y) > 0 || getpixel(copy, x - 1, y) > 0
                             || getpixel(copy, x, y + 1) > 0 || getpixel(copy, x, y - 1) > 0;
            if (beside)
                putpixel(canvas, x, y, OUTLINE_MARKER);
        }
    }
    destroy_bitmap(copy);
}

BITMAP* new_canvas(int width, int height)
{
    return blank_image(width, height, TRANSPARENT);
}
