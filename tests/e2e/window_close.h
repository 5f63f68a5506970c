#pragma once

#include <string>

// Sends the window the WM_DELETE_WINDOW message that a window manager sends
// when its close button is pressed; an X server without a window manager
// (Xvfb) has nobody else to send it.
void send_delete_window(const std::string& display, unsigned long window);

// Destroys the window from another connection, as a misbehaving program or
// a desktop's kill tool may.
void destroy_window(const std::string& display, unsigned long window);
