#pragma once

// True once a graphics mode is set; the headless simulator and the logic
// tests draw into memory bitmaps only and never have one.
bool display_open();
// Waits for the vertical retrace when there is a display to wait for.
void wait_retrace();
