/*
 * Finds the ship touching a hazard by reading pixels already drawn into the playfields, not by
 * comparing shapes. player_hit_test reads the ship's own playfield at three points, then the other
 * playfield at nine. It reports the first side that shows a hazard colour, and hit_test_area gives
 * the rectangle those reads cover.
 */
#include "display/hazard_contact.h"

#include "core/player_state.h"
#include "display/palette.h"
#include "display/playfield.h"

#include <algorithm>

namespace {

struct Offset {
    int dx, dy;
};

// The small ship in its own playfield is tested at its nose and two points
// just right of it; the large ship in the other playfield at nine points.
const Offset own_side_points[] = {{0, 0}, {1, 1}, {1, -1}};
const Offset other_side_points[] = {
    {0, 0}, {-2, -2}, {2, -2}, {-2, 2}, {2, 2}, {0, 2}, {0, -3}, {-1, -3}, {1, -3},
};

template <int N>
bool any_hazard(int side, int x, int y, const Offset (&points)[N])
{
    for (const Offset& p : points)
        if (hazard_pixel(side, x + p.dx, y + p.dy))
            return true;
    return false;
}

template <int N>
PixelArea bounds(int x, int y, const Offset (&points)[N])
{
    // Starting at the ship's own pixel keeps it inside the area. For other_side_points, dx runs
    // from -2 to 2 and dy from -3 to 2, giving (x-2, y-3) to (x+2, y+2).
    PixelArea area{x, y, x, y};
    for (const Offset& p : points) {
        area.left = std::min(area.left, x + p.dx);
        area.top = std::min(area.top, y + p.dy);
        area.right = std::max(area.right, x + p.dx);
        area.bottom = std::max(area.bottom, y + p.dy);
    }
    return area;
}

} // namespace

bool hazard_pixel(int side, int x, int y)
{
    // Allegro's _getpixel does no clipping, so any point off the playfield is refused before it is
    // read.
    if (x < 0 || y < 0 || x >= PLAYFIELD_WIDTH || y >= PLAYFIELD_HEIGHT)
        return false;
    const int index = _getpixel(display[side], x, y);
    // Indices 17..48 are tints 1 and 2, as palette.h lays them out.
    return index >= FIRST_HAZARD_INDEX && index <= LAST_HAZARD_INDEX;
}

int player_hit_test()
{
    const int x = player.x / UNITS_PER_PIXEL;
    const int y = player.y / UNITS_PER_PIXEL;
    const int own = player.side;
    // The own side is tested first, so it wins when both sides show a hazard.
    if (any_hazard(own, x, y, own_side_points))
        return own;
    if (any_hazard(1 - own, x, y, other_side_points))
        return 1 - own;
    return -1;
}

PixelArea hit_test_area(int side)
{
    const int x = player.x / UNITS_PER_PIXEL;
    const int y = player.y / UNITS_PER_PIXEL;
    return side == player.side ? bounds(x, y, own_side_points) : bounds(x, y, other_side_points);
}
