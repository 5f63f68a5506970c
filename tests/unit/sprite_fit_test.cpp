// How the generated sprites sit where the game draws them: the engine flame
// burns bright and clear of the hull, the first explosion sparks sit on
// their centres, and the shot sheet holds nothing the cuts leave behind.
#include "sprite_test_support.h"

#include "core/data_files.h"
#include "sprites/sprite_sets.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct SpriteFit : ::testing::Test {
    static void SetUpTestSuite() { prepare_sprite_sets_once(); }
};

constexpr int BRIGHT_FLAME = 97;  // the bright shade marker once loaded
constexpr int SMALL_SHIP_LAST = 10;
constexpr int LARGE_SHIP_FIRST = 21;

// Where the game draws each ship and its flames, relative to the ship's
// position: the small ship at (-10, -3) with one flame at (-2, 5), the large
// ship at (-14, -19) with two flames at (k - 4, 6) and (-k, 6), k being 0
// to 2 as the ship banks.
struct Placement {
    int x, y;
};

long flame_over_hull(const RLE_SPRITE* ship, Placement ship_at, const RLE_SPRITE* flame, Placement flame_at)
{
    BITMAP* hull = render_sprite(ship);
    BITMAP* fire = render_sprite(flame);
    long overlap = 0;
    for (int y = 0; y < fire->h; y++)
        for (int x = 0; x < fire->w; x++) {
            const int hx = flame_at.x + x - ship_at.x;
            const int hy = flame_at.y + y - ship_at.y;
            if (getpixel(fire, x, y) && hx >= 0 && hy >= 0 && hx < hull->w && hy < hull->h && getpixel(hull, hx, hy))
                overlap++;
        }
    destroy_bitmap(hull);
    destroy_bitmap(fire);
    return overlap;
}

TEST_F(SpriteFit, EngineFlamesAreMostlyTheBrightShade)
{
    for (int f = 0; f < ENGINE_FLAME_FRAMES; f++) {
        BITMAP* flame = render_sprite(engine_flame_rles[f]);
        int drawn = 0, bright = 0;
        for (int y = 0; y < flame->h; y++)
            for (int x = 0; x < flame->w; x++)
                if (const int pixel = getpixel(flame, x, y)) {
                    drawn++;
                    bright += pixel == BRIGHT_FLAME;
                }
        EXPECT_GT(2 * bright, drawn) << "frame " << f;
        destroy_bitmap(flame);
    }
}

TEST_F(SpriteFit, NoFlameLiesOverEitherShipsHull)
{
    for (RLE_SPRITE* flame : engine_flame_rles) {
        for (int k = 0; k <= SMALL_SHIP_LAST; k++)
            EXPECT_EQ(flame_over_hull(player_rles[k], {-10, -3}, flame, {-2, 5}), 0) << "small ship " << k;
        for (int k = LARGE_SHIP_FIRST; k < PLAYER_RLE_COUNT; k++)
            for (int bank = 0; bank <= 2; bank++) {
                EXPECT_EQ(flame_over_hull(player_rles[k], {-14, -19}, flame, {bank - 4, 6}), 0) << "large ship " << k;
                EXPECT_EQ(flame_over_hull(player_rles[k], {-14, -19}, flame, {-bank, 6}), 0) << "large ship " << k;
            }
    }
}

// Every user draws a frame with its top left at (u - x, v - x): the spark
// is centred when it reaches as far on both sides of that point.
TEST_F(SpriteFit, TheFirstExplosionSparksSitOnTheirCentres)
{
    for (int s = 0; s < EFFECT_COLOUR_SETS; s++)
        for (int k = 0; k < 5; k++) {
            const TrimmedSprite& frame = explode_rle[s][k];
            EXPECT_EQ(frame.sprite->w, 2 * frame.x + 1) << s << "/" << k;
            EXPECT_EQ(frame.sprite->h, 2 * frame.y + 1) << s << "/" << k;
        }
}

TEST(ShotSheet, HoldsNothingOutsideTheCellsTheGameCuts)
{
    struct Cell {
        int x, y, w, h;
    };
    std::vector<Cell> cells = {{1, 1, 7, 38}, {32, 1, 7, 38}, {118, 1, 7, 28}};
    for (int x : {63, 126, 138, 150})
        cells.push_back({x, 1, 11, 47});
    for (int i = 0; i < ENGINE_FLAME_FRAMES; i++)
        cells.push_back({94 + 6 * i, 1, 5, 15});
    BITMAP* sheet = load_bitmap(LITTLE_SHEET, nullptr);
    ASSERT_NE(sheet, nullptr);
    for (int y = 0; y < sheet->h; y++)
        for (int x = 0; x < sheet->w; x++) {
            bool inside = false;
            for (const Cell& c : cells)
                inside = inside || (x >= c.x && y >= c.y && x < c.x + c.w && y < c.y + c.h);
            EXPECT_TRUE(inside || getpixel(sheet, x, y) == 0) << x << "," << y;
        }
    destroy_bitmap(sheet);
}

} // namespace
