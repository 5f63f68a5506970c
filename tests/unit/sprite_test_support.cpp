/*
 * Helpers for sprite tests. A sprite is rendered into a bitmap that the caller owns. Its nonzero
 * palette indices are gathered into a set. Two bitmaps match only when their sizes and every pixel
 * agree. Graphics preparation is skipped once graphics_prepared reports it done.
 */
#include "sprite_test_support.h"

#include "bitmap_fixture.h"
#include "core/angles.h"
#include "game/prepare_graphics.h"

BITMAP* render_sprite(const RLE_SPRITE* sprite)
{
    return render(sprite).release();
}

std::set<int> bitmap_indices(BITMAP* bitmap)
{
    std::set<int> indices;
    for (int y = 0; y < bitmap->h; y++)
        for (int x = 0; x < bitmap->w; x++)
            if (const int pixel = getpixel(bitmap, x, y))
                indices.insert(pixel);
    return indices;
}

std::set<int> drawn_indices(const RLE_SPRITE* sprite)
{
    BITMAP* bitmap = render_sprite(sprite);
    std::set<int> indices = bitmap_indices(bitmap);
    // The bitmap is destroyed here because render_sprite leaves ownership with its caller.
    destroy_bitmap(bitmap);
    return indices;
}

bool same_pixels(BITMAP* a, BITMAP* b)
{
    if (a->w != b->w || a->h != b->h)
        return false;
    for (int y = 0; y < a->h; y++)
        for (int x = 0; x < a->w; x++)
            if (getpixel(a, x, y) != getpixel(b, x, y))
                return false;
    return true;
}

void prepare_sprite_sets_once()
{
    // The game's own once-per-run preparation, which the music renderer's
    // tests use too: preparing twice would leak the first sets.
    if (graphics_prepared())
        return;
    init_trig_tables();
    prepare_graphics_headless();
}
