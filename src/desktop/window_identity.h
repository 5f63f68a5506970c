#pragma once

#include "core/message_box.h"

// What docks, task switchers and the desktop's menu know the window by.
constexpr const char* WINDOW_TITLE = GAME_NAME;
// The X resource name and class; the desktop entry's StartupWMClass names
// the class, so the window and the menu entry are seen as one program.
constexpr const char* WINDOW_RESOURCE_NAME = "vorantine";
constexpr const char* WINDOW_CLASS = "Vorantine";

// The window's name, class and icon take effect when the library makes the
// window, at its start-up: called before it.
void name_window_before_start(const char** icon_pixmap);
// The title, once the library has started.
void title_window();
