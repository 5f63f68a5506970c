#include "desktop/window_events.h"

#include "desktop/quit_signals.h"

#include <allegro.h>

#include <atomic>

namespace {

// Set on the library's event thread, read on the main thread.
std::atomic<bool> close_pressed{false};
std::atomic<bool> focus_lost{false};

} // namespace

void on_close_button()
{
    close_pressed = true;
}
END_OF_FUNCTION(on_close_button)

void on_focus_lost()
{
    focus_lost = true;
}
END_OF_FUNCTION(on_focus_lost)

void watch_window_events()
{
    set_close_button_callback(on_close_button);
    // The game goes on drawing behind other windows: it pauses itself when
    // the focus goes, rather than the library stopping it mid-tick.
    if (set_display_switch_mode(SWITCH_BACKGROUND) == 0)
        set_display_switch_callback(SWITCH_OUT, on_focus_lost);
}

bool close_requested()
{
    return close_pressed || quit_signal() != 0;
}

bool take_focus_loss()
{
    return focus_lost.exchange(false);
}

void clear_window_events()
{
    close_pressed = false;
    focus_lost = false;
    clear_quit_signal();
}
