#pragma once

#include <string>

// The game's icon, the player's fighter on a round steel badge, as a PNG of
// every size the desktop's icon theme asks for:
// `theme_directory`/hicolor/NxN/apps/vorantine.png.
void write_icons(const std::string& theme_directory);

// The 48-pixel badge as C++ source of an X pixmap, `window_icon_pixmap`,
// which the game gives the window manager as its window's icon, and the
// badge at 16, 32, 48 and 64 pixels as `window_icon_cardinals`, the
// window's _NET_WM_ICON.
void write_window_icon_source(const std::string& path);
