#pragma once

#include <string>

// The game's icon, the player's fighter on a round steel badge, as a PNG of
// every size the desktop's icon theme asks for:
// `theme_directory`/hicolor/NxN/apps/vorantine.png.
void write_icons(const std::string& theme_directory);

// The 48-pixel badge as C++ source of an X pixmap, `window_icon_pixmap`,
// which the game gives the window manager as its window's icon.
void write_window_icon_source(const std::string& path);
