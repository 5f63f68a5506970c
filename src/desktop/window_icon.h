#pragma once

// The badge as an X pixmap, made by the data generator from the icon art
// and built into the game alone.
extern const char* window_icon_pixmap[];
