#pragma once

// The game draws at 640x480 and the window shows that picture enlarged by a
// whole factor, so every pixel stays sharp and square.

// The "WindowScale" setting that asks for the largest factor that fits.
constexpr int AUTOMATIC_SCALE = 0;
constexpr int LARGEST_FIXED_SCALE = 4;

// The factor a window gets on a desktop of this size: the largest whose
// window and its frame fit the desktop, and at least 1; a fixed factor
// setting when it fits, or on a desktop of unknown size (0x0).
int window_scale(int setting, int desktop_width, int desktop_height);
// The largest factor whose picture fits a full screen of this size, at least 1.
int full_screen_scale(int screen_width, int screen_height);

// Opens the display: a window of the scaled picture's size, or the whole
// desktop at its own resolution with the picture centred on black. When the
// full screen cannot be had the game opens a window instead and says why on
// standard error. False when no display could be opened at all.
bool open_game_display(bool windowed, int scale_setting);

// What the display was last opened as: the settings it was asked for, so
// that a switch (the options screen, the full-screen key) changes one and
// keeps the other.
struct DisplayChoice {
    bool windowed = true;
    int scale_setting = AUTOMATIC_SCALE;
};
DisplayChoice display_choice();
// The largest window factor whose window and its frame fit this desktop.
int largest_window_scale();
