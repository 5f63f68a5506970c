#pragma once

#include <string>

// Sends the window the WM_DELETE_WINDOW message that a window manager sends
// when its close button is pressed; an X server without a window manager
// (Xvfb) has nobody else to send it.
void send_delete_window(const std::string& display, unsigned long window);
