#include "sprites/sprite_ops.h"
#include "sprites/sprite_preparation.h"
#include "sprites/sprite_sets.h"

RLE_SPRITE* green_rings[GREEN_RING_COUNT];

namespace {

// Nested discs from the outside in: bright rim, green band, orange ring,
// green band, bright rim, then the hole.
struct RingLayer {
    int inset;
    int colour;
};

const RingLayer ring_layers[] = {{-1, 145}, {0, 81}, {1, 33}, {2, 81}, {3, 145}, {4, 0}};

} // namespace

void prepare_green_rings()
{
    for (int i = 0; i < GREEN_RING_COUNT; i++) {
        const int side = 2 * i + 4;
        const int c = i + 2;
        BITMAP* ring = new_bitmap(side, side, "prepare_green_rings");
        clear_to_color(ring, 0);
        // A layer only fits once the ring is wider than its inset.
        for (const RingLayer& layer : ring_layers)
            if (layer.inset <= 0 || i >= layer.inset)
                circlefill(ring, c, c, i - layer.inset, layer.colour);
        green_rings[i] = encode_rle_sprite(ring, "prepare_green_rings");
        destroy_bitmap(ring);
    }
}
