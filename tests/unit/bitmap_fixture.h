#pragma once

#include <allegro.h>

#include <memory>

// An 8-bit memory bitmap that frees itself.
struct BitmapDeleter {
    void operator()(BITMAP* bitmap) const { destroy_bitmap(bitmap); }
};
using OwnedBitmap = std::unique_ptr<BITMAP, BitmapDeleter>;

inline OwnedBitmap blank_bitmap(int width, int height, int colour = 0)
{
    OwnedBitmap bitmap(create_bitmap_ex(8, width, height));
    clear_to_color(bitmap.get(), colour);
    return bitmap;
}

struct RleDeleter {
    void operator()(RLE_SPRITE* sprite) const { destroy_rle_sprite(sprite); }
};
using OwnedRle = std::unique_ptr<RLE_SPRITE, RleDeleter>;

// What an RLE sprite draws, on a cleared bitmap of its own size.
inline OwnedBitmap render(const RLE_SPRITE* sprite)
{
    OwnedBitmap canvas = blank_bitmap(sprite->w, sprite->h);
    draw_rle_sprite(canvas.get(), sprite, 0, 0);
    return canvas;
}
