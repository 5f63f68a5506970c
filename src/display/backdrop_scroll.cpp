#include "display/backdrop_scroll.h"

#include "core/angles.h"
#include "core/game_state.h"

int background_scroll;
int small_grid_scroll;
int large_grid_sway;
int small_grid_sway;

namespace {

// The picture holds its 480 rows twice, so every window from row 1 to 480
// shows it whole.
constexpr int PICTURE_ROWS = 480;

constexpr int LARGE_GRID_PITCH = 60;
constexpr int LARGE_GRID_STEP = 3;
constexpr int SMALL_GRID_STEP = 1;
// A whole sway takes 128 ticks for the large lattice and 256 for the small
// one; both divide the 256-tick phase, so the sway never jumps.
constexpr int LARGE_SWAY_TURN_PER_TICK = 8;
constexpr int SMALL_SWAY_TURN_PER_TICK = 4;

int advanced(int offset, int step, int pitch)
{
    offset += step;
    return offset >= pitch ? offset - pitch : offset;
}

} // namespace

// Down one pixel every second tick, 20 pixels a second.
void scroll_picture()
{
    if (game.tick_count % 2 == 0)
        background_scroll--;
    if (background_scroll <= 0)
        background_scroll += PICTURE_ROWS;
}

void move_lattices()
{
    background_scroll = advanced(background_scroll, LARGE_GRID_STEP, LARGE_GRID_PITCH);
    small_grid_scroll = advanced(small_grid_scroll, SMALL_GRID_STEP, SMALL_GRID_PITCH);
    large_grid_sway = angle_x(game.tick_count * LARGE_SWAY_TURN_PER_TICK, LARGE_SWAY_PIXELS);
    small_grid_sway = angle_x(game.tick_count * SMALL_SWAY_TURN_PER_TICK, SMALL_SWAY_PIXELS);
}
