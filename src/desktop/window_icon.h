#pragma once

#include <cstddef>
#include <cstdint>

// The badge as an X pixmap, made by the data generator from the icon art
// and built into the game alone.
extern const char* window_icon_pixmap[];
// The badge at 16, 32, 48 and 64 pixels as _NET_WM_ICON holds it: for each
// size its width, its height and its pixels as 0xAARRGGBB, row by row.
extern const uint32_t window_icon_cardinals[];
extern const size_t window_icon_cardinal_count;
