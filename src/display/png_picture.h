#pragma once

#include <allegro.h>

#include <optional>
#include <string>

// Writes an 8-bit picture through `palette` (the library's 6-bit entries,
// widened to 8 bits as the screen shows them) as an RGB PNG; says why not
// when it cannot.
std::optional<std::string> write_png_picture(const std::string& path, BITMAP* picture, const RGB* palette);
