#include "desktop/window_identity.h"

#include <allegro.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <climits>
#include <vector>

// The library's X window hooks, which its headers leave out.
extern "C" {
extern void* allegro_icon;
void xwin_set_window_name(const char* name, const char* group);
// The head of the library's own X state, as its sources lay it out.
struct LibraryXwinHead {
    Display* display;
    volatile int lock_count;
    int screen;
    Window window;
};
extern LibraryXwinHead _xwin;
}

namespace {

WindowIconCardinals window_icon;

// The library draws in a child of the window it names: the named one,
// which carries WM_CLASS, is what the window manager reads. A few levels
// up at most; past them is a window manager's frame or the root.
Window named_window(Display* display, Window window)
{
    constexpr int MOST_LEVELS = 4;
    for (int level = 0; level < MOST_LEVELS && window != None; level++) {
        XClassHint hint{};
        if (XGetClassHint(display, window, &hint)) {
            XFree(hint.res_name);
            XFree(hint.res_class);
            return window;
        }
        Window root = None;
        Window parent = None;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, window, &root, &parent, &children, &count))
            return None;
        if (children)
            XFree(children);
        window = parent == root ? None : parent;
    }
    return None;
}

} // namespace

void name_window_before_start(const char** icon_pixmap, WindowIconCardinals icon)
{
    // The library only reads the pixmap.
    allegro_icon = const_cast<char**>(icon_pixmap);
    window_icon = icon;
    xwin_set_window_name(WINDOW_RESOURCE_NAME, WINDOW_CLASS);
}

void mark_window()
{
    if (!_xwin.display || _xwin.window == None)
        return;
    // A connection of our own: the library's is busy on its own thread.
    Display* const display = XOpenDisplay(DisplayString(_xwin.display));
    if (!display)
        return;
    const Window window = named_window(display, _xwin.window);
    if (window == None) {
        XCloseDisplay(display);
        return;
    }
    // Format 32 properties travel as longs, whatever their width.
    const std::vector<long> icon(window_icon.values, window_icon.values + window_icon.count);
    if (!icon.empty())
        XChangeProperty(display, window, XInternAtom(display, "_NET_WM_ICON", False), XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(icon.data()), static_cast<int>(icon.size()));
    const long pid = getpid();
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&pid), 1);
    char host[HOST_NAME_MAX + 1] = {};
    if (gethostname(host, sizeof host - 1) == 0) {
        char* names[] = {host};
        XTextProperty machine;
        if (XStringListToTextProperty(names, 1, &machine)) {
            XSetWMClientMachine(display, window, &machine);
            XFree(machine.value);
        }
    }
    XCloseDisplay(display);
}

void title_window()
{
    set_window_title(WINDOW_TITLE);
}
