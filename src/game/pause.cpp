#include "game/pause.h"

#include "core/world.h"
#include "desktop/desktop_controls.h"
#include "desktop/desktop_keys.h"
#include "desktop/gamepad.h"
#include "desktop/window_events.h"
#include "display/playfield.h"
#include "game/display_switch.h"
#include "game/tick_clock.h"
#include "sound/sample_output.h"

namespace {

constexpr const char* PAUSED_TEXT = "PAUSED";
constexpr int BAR_HALF_HEIGHT = 14;
constexpr int BAR_COLOUR = 1; // the darkest base colour, so the text stands out
constexpr int TEXT_Y = PLAYFIELD_HEIGHT / 2 - 4;

// A press, not a hold: the key that paused must be let go before it can
// resume, and the one that resumed before it pauses again. A tap let go
// within a tick counts too, from the keyboard's callback.
bool pause_was_held = false;

bool pause_pressed()
{
    const bool tapped = take_key_press(desktop_controls.key_pause);
    const bool held = key[desktop_controls.key_pause] || pad_pause_held();
    const bool pressed = (held && !pause_was_held) || tapped;
    pause_was_held = held;
    return pressed;
}

} // namespace

bool pause_asked()
{
    // Both are looked at, so neither is left over to pause again later.
    const bool lost_focus = take_focus_loss();
    const bool pressed = pause_pressed();
    return lost_focus || pressed;
}

PauseTick pause_tick()
{
    if (key[KEY_ESC] || close_requested())
        return PauseTick::LEAVE;
    take_focus_loss();
    return pause_pressed() ? PauseTick::RESUME : PauseTick::HOLD;
}

void draw_paused_picture(BITMAP* target)
{
    blit(frame_buffer, target, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    for (int side = 0; side < SIDE_COUNT; side++) {
        const int left = side * PLAYFIELD_WIDTH;
        rectfill(target, left, PLAYFIELD_HEIGHT / 2 - BAR_HALF_HEIGHT, left + PLAYFIELD_WIDTH - 1,
                 PLAYFIELD_HEIGHT / 2 + BAR_HALF_HEIGHT, BAR_COLOUR);
        textout_centre_ex(target, font, PAUSED_TEXT, left + PLAYFIELD_WIDTH / 2, TEXT_Y, -1, -1);
    }
}

bool hold_pause()
{
    BITMAP* picture = create_bitmap_ex(8, SCREEN_WIDTH, SCREEN_HEIGHT);
    draw_paused_picture(picture);
    show_picture(picture);
    silence_samples(true);
    PauseTick tick = PauseTick::HOLD;
    while (tick == PauseTick::HOLD) {
        wait_for_tick_dropping_backlog();
        if (take_display_switch())
            show_picture(picture);
        tick = pause_tick();
    }
    destroy_bitmap(picture);
    silence_samples(false);
    // The paused time is no backlog to catch up on.
    forget_pending_ticks();
    return tick == PauseTick::RESUME;
}
