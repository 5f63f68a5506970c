#pragma once

// The title picture and its two notices, sharing one palette of their own:
// gfx/splash.bmp, gfx/wait.bmp and gfx/press.bmp under `gfx_directory`.
void write_splash_pictures(const char* gfx_directory);
