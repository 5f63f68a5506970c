#pragma once

// True once a graphics mode is set; the headless simulator and the logic
// tests draw into memory bitmaps only and never have one.
bool display_open();
// How frames reach the screen: not part of the game's course, so kept
// apart from the game record that the state checksum covers.
struct FramePacing {
    // The "vsync" setting: above 0, each shown frame waits for the retrace.
    int vsync = 0;
};

extern FramePacing frame_pacing;

// Waits for the vertical retrace when there is a display to wait for.
void wait_retrace();
