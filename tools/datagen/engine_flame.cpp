#include "engine_flame.h"

#include "art_palette.h"

#include <cstdlib>

namespace {

// Four lengths that flicker as the frames cycle.
const int flame_lengths[FLAME_FRAMES] = {15, 12, 14, 11};
// The plume leaves the nozzle three pixels wide and spreads to five.
constexpr int NOZZLE_ROWS = 3;
constexpr int MIDDLE = FLAME_WIDTH / 2;

} // namespace

int flame_marker(int frame, int column, int row)
{
    const int length = flame_lengths[frame];
    if (row >= length)
        return TRANSPARENT;
    const double t = static_cast<double>(row) / length;
    const int from_middle = std::abs(column - MIDDLE);
    const int reach = row < NOZZLE_ROWS ? 1 : t < 0.5 ? 2 : t < 0.8 ? 1 : 0;
    if (from_middle > reach)
        return TRANSPARENT;
    // A white-hot core that cools at the plume's rim and tip.
    if (t >= 0.9)
        return SHADE_DIM;
    if (from_middle == 2 || (from_middle == 1 && t >= 0.65) || t >= 0.8)
        return SHADE_MID;
    return SHADE_BRIGHT;
}
