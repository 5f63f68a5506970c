/*
 * Opens a separate Xlib connection for each call to act on a window from outside the program that
 * owns it: either posting the close request a window manager would send, or destroying the window
 * outright. Each call returns silently when the display cannot be opened.
 */
#include "window_close.h"

#include <X11/Xlib.h>

void send_delete_window(const std::string& display_name, unsigned long window)
{
    Display* display = XOpenDisplay(display_name.c_str());
    if (!display)
        return;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    // Closing the connection flushes the queued event; XSendEvent alone only buffers it.
    XCloseDisplay(display);
}

void destroy_window(const std::string& display_name, unsigned long window)
{
    Display* display = XOpenDisplay(display_name.c_str());
    if (!display)
        return;
    XDestroyWindow(display, window);
    XCloseDisplay(display);
}
