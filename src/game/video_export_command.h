#pragma once

// `vorantine --export-video GAME.vtr OUT.webm [--scale N]`. The replay is
// read first and refused as --replay refuses it, with the same words and
// status; then the game starts up headless (no window, no sound device,
// no settings file) and writes the video, telling its progress on standard
// error when that is a terminal. Returns the exit status: 0 when the video
// is written, 2 when the replay is refused, 1 when the video cannot be.
int export_video_file(const char* replay_path, const char* video_path, int scale);
