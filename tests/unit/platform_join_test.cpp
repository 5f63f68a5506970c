// The 21 platform pieces join seamlessly: every edge that a piece's girder
// crosses carries one and the same cross-section, in both colourings, so
// any two pieces the tile map puts side by side meet without a seam.
#include "platform_pieces.h"
#include "sprite_test_support.h"

#include "sprites/sprite_sets.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int TILE = 55;

std::vector<int> edge_pixels(BITMAP* tile, PieceEdge edge)
{
    std::vector<int> pixels;
    for (int i = 0; i < TILE; i++) {
        switch (edge) {
        case WEST: pixels.push_back(getpixel(tile, 0, i)); break;
        case EAST: pixels.push_back(getpixel(tile, TILE - 1, i)); break;
        case DOWN: pixels.push_back(getpixel(tile, i, TILE - 1)); break;
        case UP: pixels.push_back(getpixel(tile, i, 0)); break;
        }
    }
    return pixels;
}

struct PlatformJoins : ::testing::Test {
    static void SetUpTestSuite() { prepare_sprite_sets_once(); }
};

TEST_F(PlatformJoins, EveryJoiningEdgeHasTheSameCrossSectionAndOthersAreEmpty)
{
    for (int side = 0; side < 2; side++) {
        BITMAP* reference = render_sprite(platform_rles[side][20]);
        const std::vector<int> horizontal = edge_pixels(reference, WEST);
        const std::vector<int> vertical = edge_pixels(reference, UP);
        destroy_bitmap(reference);
        ASSERT_NE(horizontal, std::vector<int>(TILE, 0));
        // The girder's section is the same whichever way it runs.
        EXPECT_EQ(horizontal, vertical);
        for (int t = 0; t < PLATFORM_TILE_COUNT; t++) {
            BITMAP* tile = render_sprite(platform_rles[side][t]);
            for (PieceEdge edge : {WEST, EAST, DOWN, UP}) {
                const std::vector<int> expected = piece_joins[t][edge] ? horizontal : std::vector<int>(TILE, 0);
                EXPECT_EQ(edge_pixels(tile, edge), expected) << "side " << side << " tile " << t << " edge " << edge;
            }
            destroy_bitmap(tile);
        }
    }
}

} // namespace
