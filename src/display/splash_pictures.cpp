#include "display/splash_pictures.h"

#include "core/data_directory.h"
#include "core/data_files.h"
#include "core/picture_loading.h"
#include "display/palette.h"
#include "display/playfield.h"
#include "display/retrace.h"

#include <allegro.h>

namespace {

// Kept from the first screen to the end of the second; every picture load
// here fills the one palette, so the last picture loaded decides it.
BITMAP* splash_bitmap;
BITMAP* press_bitmap;
PALETTE splash_palette;

constexpr int WAIT_X = 440;
constexpr int WAIT_Y = 300;
constexpr int PRESS_X = 390;
constexpr int PRESS_Y = 320;
// The controls line lies in the open sky under the subtitle, right of the
// ship's nose.
constexpr int CONTROLS_CENTRE_X = 424;
constexpr int CONTROLS_Y = 180;

// The splash fills the screen; each notice must fit on it where it goes.
constexpr PictureBounds SPLASH_BOUNDS = {SCREEN_WIDTH, SCREEN_HEIGHT, SCREEN_WIDTH, SCREEN_HEIGHT};
constexpr PictureBounds WAIT_BOUNDS = {1, 1, SCREEN_WIDTH - WAIT_X, SCREEN_HEIGHT - WAIT_Y};
constexpr PictureBounds PRESS_BOUNDS = {1, 1, SCREEN_WIDTH - PRESS_X, SCREEN_HEIGHT - PRESS_Y};

// Loads a picture of this screen into the shared splash palette; the
// message names the file without its directory.
BITMAP* load_picture(const char* file_name, const char* name, const PictureBounds& bounds)
{
    return load_checked_picture(data_path(file_name).c_str(), name, bounds, splash_palette);
}

// The entry of the splash palette with the most or the least light.
int palette_extreme(bool brightest)
{
    int best = 0;
    auto light = [](const RGB& c) { return c.r + c.g + c.b; };
    for (int i = 1; i < PAL_SIZE; i++)
        if (brightest ? light(splash_palette[i]) > light(splash_palette[best])
                      : light(splash_palette[i]) < light(splash_palette[best]))
            best = i;
    return best;
}

// Composed in the frame buffer, so that it is shown enlarged as play is.
void show_with_notice(BITMAP* notice, int x, int y, const std::string& line = "")
{
    blit(splash_bitmap, display_whole, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    draw_sprite(display_whole, notice, x, y);
    if (!line.empty())
        draw_controls_line(display_whole, line, CONTROLS_CENTRE_X, CONTROLS_Y, palette_extreme(true),
                           palette_extreme(false));
    show_frame_buffer();
}

} // namespace

void draw_controls_line(BITMAP* target, const std::string& line, int centre_x, int y, int light, int shadow)
{
    // The font's letters stand side by side and the shadow's column would
    // join them: two more pixels leave one clear.
    constexpr int LETTER_SPACING = 2;
    const auto advance = [](char c) {
        const char text[2] = {c, 0};
        return text_length(font, text) + LETTER_SPACING;
    };
    int width = -LETTER_SPACING;
    for (const char c : line)
        width += advance(c);
    int x = centre_x - width / 2;
    for (const char c : line) {
        const char text[2] = {c, 0};
        textout_ex(target, font, text, x + 1, y + 1, shadow, -1);
        textout_ex(target, font, text, x, y, light, -1);
        x += advance(c);
    }
}

void show_splash()
{
    splash_bitmap = load_picture(SPLASH_FILE, "splash.bmp", SPLASH_BOUNDS);
    BITMAP* wait = load_picture(WAIT_FILE, "wait.bmp", WAIT_BOUNDS);
    set_palette(splash_palette);
    wait_retrace();
    show_with_notice(wait, WAIT_X, WAIT_Y);
    destroy_bitmap(wait);
}

void show_press_notice(const std::string& controls)
{
    press_bitmap = load_picture(PRESS_FILE, "press.bmp", PRESS_BOUNDS);
    wait_retrace();
    show_with_notice(press_bitmap, PRESS_X, PRESS_Y, controls);
}

void release_splash()
{
    destroy_bitmap(splash_bitmap);
    destroy_bitmap(press_bitmap);
    splash_bitmap = nullptr;
    press_bitmap = nullptr;
    wait_retrace();
    clear_to_color(screen, 0);
    build_palettes();
}
