#pragma once

// The keyboard as the desktop's courtesies see it, through the library's
// keyboard callback, whatever screen the game is on: F11 and Alt+Enter ask
// for the full screen or the window, F12 for a picture, and every key pressed is noted, so
// that a tap shorter than a tick still counts where a press is awaited.
// Neither reaches the game's controls, which read the key array on each
// tick as they always did.

// Takes the keyboard's callback; needs the keyboard installed.
void watch_desktop_keys();
// Whether F11 or Alt+Enter was pressed since the last call.
bool take_full_screen_toggle();
// Whether F12 was pressed since the last call: a picture of the screen.
bool take_screenshot_request();
// Whether `scancode` went down since it was last taken or forgotten.
bool take_key_press(int scancode);
void forget_key_presses();
// A screen's own listener for every key press and release, called after
// the notes above are made (Alt+Enter is not passed on); nullptr for none.
void listen_to_keys(void (*listener)(int scancode));

// What the callback does, for the tests that stand in for the keyboard.
void on_key_event(int scancode);
