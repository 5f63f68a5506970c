#pragma once

// The title picture and its two notices, sharing one palette of their own,
// under the names the game opens them by in `gfx_directory` (which ends in
// a separator).
void write_splash_pictures(const char* gfx_directory);
