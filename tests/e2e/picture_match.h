#pragma once

#include "screenshot.h"

#include <allegro.h>

// Loads one of the game's pictures with its own palette from the run
// directory's gfx folder.
struct Picture {
    BITMAP* bitmap = nullptr;
    PALETTE palette;

    explicit Picture(const char* path);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
};

// The share (0..1) of sampled opaque pixels of `picture`, drawn at (left,
// top), whose colour the screenshot shows, read through `palette`.
double share_matching(const Screenshot& shot, const Picture& picture, const RGB* palette, int left, int top);
