/*
 * Installs a low-level keyboard callback that runs on the input thread and turns key events into
 * atomic flags: a full-screen toggle, a screenshot request and a pressed-since note for each
 * scancode. It then hands the raw event to an optional listener. The main thread takes each flag
 * with an exchange, so a press is reported once.
 */
#include "desktop/desktop_keys.h"

#include <allegro.h>

#include <array>
#include <atomic>

namespace {

constexpr int RELEASED = 0x80;

// Set on the library's input thread, taken on the main thread.
std::atomic<bool> toggle_asked{false};
std::atomic<bool> screenshot_asked{false};
std::array<std::atomic<bool>, KEY_MAX> pressed_since;
std::atomic<void (*)(int)> key_listener{nullptr};

bool alt_held()
{
    return key[KEY_ALT] || key[KEY_ALTGR];
}

} // namespace

void on_key_event(int scancode)
{
    // The RELEASED bit marks a release, and the remaining bits are the key's code.
    const int code = scancode & ~RELEASED;
    const bool press = !(scancode & RELEASED);
    const bool alt_enter = code == KEY_ENTER && alt_held();
    if (press && (code == KEY_F11 || alt_enter))
        toggle_asked = true;
    if (press && code == KEY_F12)
        screenshot_asked = true;
    if (press && code < KEY_MAX)
        pressed_since[code] = true;
    void (*const listener)(int) = key_listener;
    // Alt+Enter is withheld from the listener because it has already become the full-screen
    // toggle.
    if (listener && !alt_enter)
        listener(scancode);
}
END_OF_FUNCTION(on_key_event)

void watch_desktop_keys()
{
    LOCK_FUNCTION(on_key_event);
    LOCK_VARIABLE(toggle_asked);
    LOCK_VARIABLE(screenshot_asked);
    LOCK_VARIABLE(pressed_since);
    LOCK_VARIABLE(key_listener);
    keyboard_lowlevel_callback = on_key_event;
}

bool take_full_screen_toggle()
{
    return toggle_asked.exchange(false);
}

bool take_screenshot_request()
{
    return screenshot_asked.exchange(false);
}

bool take_key_press(int scancode)
{
    // The scancode must be below KEY_MAX, the array's size.
    return pressed_since[scancode].exchange(false);
}

void forget_key_presses()
{
    for (std::atomic<bool>& pressed : pressed_since)
        pressed = false;
}

void listen_to_keys(void (*listener)(int scancode))
{
    key_listener = listener;
}
