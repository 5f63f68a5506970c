/*
 * Draws flat-shaded triangle models into an 8-bit canvas with a depth buffer. Each facet is rolled
 * about the model's long axis, and its normal is turned to face the viewer and lit by one fixed
 * light plus ambient. It is then projected straight onto the canvas by scaling x and y and filled
 * pixel by pixel with edge functions over its bounding box. mirror_facets builds whole models from
 * half ones.
 */
#include "mesh.h"

#include "relief.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

const Vec3 light{-0.0, -0.5, 0.866};
constexpr double AMBIENT = 0.15;

Vec3 rolled(const Vec3& p, double roll)
{
    const double c = std::cos(roll), s = std::sin(roll);
    // A rotation about y, the long axis, which changes only x and z.
    return {p.x * c - p.z * s, p.y, p.x * s + p.z * c};
}

Vec3 cross(const Vec3& u, const Vec3& v)
{
    return {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
}

double edge(double ax, double ay, double bx, double by, double px, double py)
{
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

} // namespace

void render_mesh(BITMAP* canvas, const Facet* facets, int count, const MeshView& view)
{
    // z points out of the screen, so larger z is nearer. Starting at minus infinity lets the first
    // facet to reach a pixel always draw.
    std::vector<double> depth(static_cast<size_t>(canvas->w * canvas->h), -std::numeric_limits<double>::infinity());
    for (int f = 0; f < count; f++) {
        const Facet& facet = facets[f];
        const Vec3 a = rolled(facet.a, view.roll), b = rolled(facet.b, view.roll), c = rolled(facet.c, view.roll);
        Vec3 normal = cross({b.x - a.x, b.y - a.y, b.z - a.z}, {c.x - a.x, c.y - a.y, c.z - a.z});
        const double length = std::sqrt(normal.x * normal.x + normal.y * normal.y + normal.z * normal.z);
        // A facet with coincident or collinear corners has no normal and is skipped before the
        // division below.
        if (length == 0)
            continue;
        // Facets may be wound either way; the visible side faces the viewer.
        const double sign = normal.z < 0 ? -1 : 1;
        normal = {sign * normal.x / length, sign * normal.y / length, sign * normal.z / length};
        const double lit = std::max(0.0, normal.x * light.x + normal.y * light.y + normal.z * light.z);
        // The light vector has unit length, so brightness runs from 0.15 for facets turned away to
        // 1.0 for facets facing the light.
        const double brightness = AMBIENT + 0.85 * lit;

        const double ax = view.cx + a.x * view.half_w, ay = view.cy + a.y * view.half_h;
        const double bx = view.cx + b.x * view.half_w, by = view.cy + b.y * view.half_h;
        const double cx = view.cx + c.x * view.half_w, cy = view.cy + c.y * view.half_h;
        const double area = edge(ax, ay, bx, by, cx, cy);
        // Facets seen edge-on after the roll cover no area and are skipped.
        if (std::abs(area) < 1e-9)
            continue;
        const int left = std::max(0, static_cast<int>(std::floor(std::min({ax, bx, cx}))));
        const int right = std::min(canvas->w - 1, static_cast<int>(std::ceil(std::max({ax, bx, cx}))));
        const int top = std::max(0, static_cast<int>(std::floor(std::min({ay, by, cy}))));
        const int bottom = std::min(canvas->h - 1, static_cast<int>(std::ceil(std::max({ay, by, cy}))));
        for (int y = top; y <= bottom; y++) {
            for (int x = left; x <= right; x++) {
                // Pixels are sampled at their centres.
                const double px = x + 0.5, py = y + 0.5;
                // Dividing by the signed area makes all three weights non-negative inside the
                // triangle for either winding.
                const double wa = edge(bx, by, cx, cy, px, py) / area;
                const double wb = edge(cx, cy, ax, ay, px, py) / area;
                const double wc = edge(ax, ay, bx, by, px, py) / area;
                if (wa < 0 || wb < 0 || wc < 0)
                    continue;
                const double z = wa * a.z + wb * b.z + wc * c.z;
                double& nearest = depth[static_cast<size_t>(y * canvas->w + x)];
                // On equal depth the later facet wins.
                if (z < nearest)
                    continue;
                nearest = z;
                _putpixel(canvas, x, y, ramp_shade(*facet.ramp, brightness));
            }
        }
    }
}

int mirror_facets(const Facet* half, int count, Facet* whole)
{
    int n = 0;
    for (int i = 0; i < count; i++) {
        const Facet& f = half[i];
        whole[n++] = f;
        // Facets lying wholly on the x = 0 plane mirror onto themselves and are kept once. `whole`
        // needs room for up to 2 * count facets, and the return value is how many were written.
        if (f.a.x != 0 || f.b.x != 0 || f.c.x != 0)
            whole[n++] = {{-f.a.x, f.a.y, f.a.z}, {-f.b.x, f.b.y, f.b.z}, {-f.c.x, f.c.y, f.c.z}, f.ramp};
    }
    return n;
}
