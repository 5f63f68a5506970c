// The copy of one frame to the screen, enlarged 1x, 2x and 3x, by the two
// routes the library offers for an 8-bit frame on a true-colour desktop.
// Without a display here, the screen is a memory bitmap of the desktop's
// depth: the last step of each route is the 8-bit to 32-bit conversion the
// window system's side of the library does for an 8-bit screen.
#include "core/world.h"
#include "display/palette.h"
#include "display/playfield.h"

#include <allegro.h>
#include <benchmark/benchmark.h>

namespace {

constexpr int DESKTOP_DEPTH = 32;

void fill_frame()
{
    static bool filled = false;
    if (filled)
        return;
    build_palettes();
    create_display();
    for (int y = 0; y < SCREEN_HEIGHT; y++)
        for (int x = 0; x < SCREEN_WIDTH; x++)
            putpixel(display_whole, x, y, (x / 4 + y / 3) % 256);
    filled = true;
}

// The game's route: enlarge in 8 bits, one copy, then the window's conversion.
void BM_EnlargeInEightBitsThenConvert(benchmark::State& state)
{
    fill_frame();
    const int scale = static_cast<int>(state.range(0));
    BITMAP* enlarged = create_bitmap_ex(8, SCREEN_WIDTH * scale, SCREEN_HEIGHT * scale);
    BITMAP* desktop = create_bitmap_ex(DESKTOP_DEPTH, enlarged->w, enlarged->h);
    for (auto _ : state) {
        if (scale == 1)
            blit(frame_buffer, desktop, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
        else {
            enlarge_picture(frame_buffer, enlarged);
            blit(enlarged, desktop, 0, 0, 0, 0, enlarged->w, enlarged->h);
        }
        benchmark::DoNotOptimize(desktop->line[0][0]);
    }
    destroy_bitmap(desktop);
    destroy_bitmap(enlarged);
}
BENCHMARK(BM_EnlargeInEightBitsThenConvert)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// The other route: convert the 640x480 frame to the desktop's depth, then
// enlarge in that depth.
void BM_ConvertThenEnlargeInDesktopDepth(benchmark::State& state)
{
    fill_frame();
    const int scale = static_cast<int>(state.range(0));
    BITMAP* converted = create_bitmap_ex(DESKTOP_DEPTH, SCREEN_WIDTH, SCREEN_HEIGHT);
    BITMAP* desktop = create_bitmap_ex(DESKTOP_DEPTH, SCREEN_WIDTH * scale, SCREEN_HEIGHT * scale);
    for (auto _ : state) {
        blit(frame_buffer, converted, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
        stretch_blit(converted, desktop, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, 0, 0, desktop->w, desktop->h);
        benchmark::DoNotOptimize(desktop->line[0][0]);
    }
    destroy_bitmap(desktop);
    destroy_bitmap(converted);
}
BENCHMARK(BM_ConvertThenEnlargeInDesktopDepth)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

} // namespace
