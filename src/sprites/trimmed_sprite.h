#pragma once

#include <allegro.h>

// A sprite trimmed to its opaque pixels, with the distance from the centre
// of the untrimmed drawing to the trimmed sprite's top-left corner. Drawn
// centred on (cx, cy) at (cx - x, cy - y).
struct TrimmedSprite {
    RLE_SPRITE* sprite = nullptr;
    int x = 0;
    int y = 0;
};
