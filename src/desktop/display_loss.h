#pragma once

// When the X server goes away or another program destroys the window, the
// game cannot go on: it ends at once with status 1 and a line on standard
// error. Not through the library's exit: Xlib reports both from inside
// itself, perhaps on the library's event thread while the main thread
// waits on Xlib, and that exit would wait for the thread for ever or abort
// in Xlib. Needs an open display.
void watch_display_loss();
