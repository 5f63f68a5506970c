#include "display/window_mode.h"

#include "core/world.h"
#include "display/playfield.h"

#include <allegro.h>

#include <algorithm>
#include <cstdio>

namespace {

// What a window manager adds round a window: a title bar, borders and a
// panel somewhere on the desktop.
constexpr int FRAME_ROOM = 80;

DisplayChoice chosen;

int largest_fitting(int width, int height)
{
    return std::max(1, std::min(width / SCREEN_WIDTH, height / SCREEN_HEIGHT));
}

// The desktop's size, or 0x0 when none is known.
void desktop_size(int& width, int& height)
{
    if (get_desktop_resolution(&width, &height) != 0 || width <= 0 || height <= 0) {
        width = 0;
        height = 0;
    }
}

// A window the player asked for that would reach past the desktop is made
// smaller, saying so: a ship off the screen is no game.
int window_scale_said(int setting, int width, int height)
{
    const int scale = window_scale(setting, width, height);
    if (setting >= 1 && setting <= LARGEST_FIXED_SCALE && scale < setting)
        std::fprintf(stderr,
                     "vorantine: WindowScale = %d makes a %dx%d window, too large for the %dx%d desktop; "
                     "the window is %dx%d\n",
                     setting, SCREEN_WIDTH * setting, SCREEN_HEIGHT * setting, width, height, SCREEN_WIDTH * scale,
                     SCREEN_HEIGHT * scale);
    return scale;
}

bool open_window(int scale)
{
    if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, SCREEN_WIDTH * scale, SCREEN_HEIGHT * scale, 0, 0) != 0)
        return false;
    place_picture({scale, 0, 0});
    return true;
}

} // namespace

int window_scale(int setting, int desktop_width, int desktop_height)
{
    const bool fixed = setting >= 1 && setting <= LARGEST_FIXED_SCALE;
    if (fixed && desktop_width <= 0)
        return setting;
    const int fitting = largest_fitting(desktop_width - FRAME_ROOM, desktop_height - FRAME_ROOM);
    return fixed ? std::min(setting, fitting) : fitting;
}

int full_screen_scale(int screen_width, int screen_height)
{
    return largest_fitting(screen_width, screen_height);
}

DisplayChoice display_choice()
{
    return chosen;
}

int largest_window_scale()
{
    int width = 0;
    int height = 0;
    desktop_size(width, height);
    return window_scale(AUTOMATIC_SCALE, width, height);
}

bool open_game_display(bool windowed, int scale_setting)
{
    chosen = {windowed, scale_setting};
    int width = 0;
    int height = 0;
    desktop_size(width, height);
    if (windowed)
        return open_window(window_scale_said(scale_setting, width, height));
    // The desktop's own mode: a modern desktop offers no other, and no
    // mode switch disturbs the player's other windows.
    if (width > 0 && set_gfx_mode(GFX_AUTODETECT_FULLSCREEN, width, height, 0, 0) == 0) {
        const int scale = full_screen_scale(width, height);
        place_picture({scale, (width - SCREEN_WIDTH * scale) / 2, (height - SCREEN_HEIGHT * scale) / 2});
        return true;
    }
    std::fprintf(stderr, "vorantine: no full screen at the desktop's %dx%d (%s); playing in a window\n", width, height,
                 allegro_error);
    return open_window(window_scale_said(scale_setting, width, height));
}
