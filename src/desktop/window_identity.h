#pragma once

#include "core/message_box.h"

#include <cstddef>
#include <cstdint>

// What docks, task switchers and the desktop's menu know the window by.
constexpr const char* WINDOW_TITLE = GAME_NAME;
// The X resource name and class; the desktop entry's StartupWMClass names
// the class, so the window and the menu entry are seen as one program.
constexpr const char* WINDOW_RESOURCE_NAME = "vorantine";
constexpr const char* WINDOW_CLASS = "Vorantine";

// The badge as _NET_WM_ICON holds it (see window_icon.h).
struct WindowIconCardinals {
    const uint32_t* values = nullptr;
    size_t count = 0;
};

// The window's name, class and icon take effect when the library makes the
// window, at its start-up: called before it.
void name_window_before_start(const char** icon_pixmap, WindowIconCardinals icon);
// What a modern desktop reads of a window beside the old hints: the badge
// in several sizes (_NET_WM_ICON, which GNOME and KDE take instead of the
// old pixmap), the process (_NET_WM_PID) and the machine it runs on
// (WM_CLIENT_MACHINE). Set on the library's window once the display is
// open, again whenever it opens anew.
void mark_window();
// The title, once the library has started.
void title_window();
