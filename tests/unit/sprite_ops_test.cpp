// Cutting, mirroring, trimming and recolouring sprites from sheets.
#include "sprites/sprite_ops.h"

#include "bitmap_fixture.h"

#include <gtest/gtest.h>

namespace {

// Counts pixels whose index is not 0, the index these tests treat as empty.
int opaque_pixels(BITMAP* bitmap)
{
    int count = 0;
    for (int y = 0; y < bitmap->h; y++)
        for (int x = 0; x < bitmap->w; x++)
            count += getpixel(bitmap, x, y) != 0;
    return count;
}

TEST(ExtractRleSprite, AnEmptyCellDrawsNothing)
{
    OwnedBitmap sheet = blank_bitmap(40, 40);
    // The pixel at (30, 30) lies outside the 10 × 12 cell at (2, 2), which covers x 2..11 and y
    // 2..13.
    putpixel(sheet.get(), 30, 30, 9);
    OwnedRle sprite(extract_rle_sprite(sheet.get(), 2, 2, 10, 12));
    EXPECT_EQ(sprite->w, 10);
    EXPECT_EQ(sprite->h, 12);
    EXPECT_EQ(opaque_pixels(render(sprite.get()).get()), 0);
}

TEST(ExtractRleSprite, CopiesTheCellAsItIs)
{
    OwnedBitmap sheet = blank_bitmap(40, 40);
    putpixel(sheet.get(), 5, 6, 42);
    OwnedRle sprite(extract_rle_sprite(sheet.get(), 4, 4, 8, 8));
    // Sheet pixel (5, 6) less the cell origin (4, 4) lands at (1, 2).
    EXPECT_EQ(getpixel(render(sprite.get()).get(), 1, 2), 42);
}

struct MirrorCase {
    int flip;
    int x, y; // where the cell's top-left pixel ends up
};

// The marked pixel is the 7 × 5 cell's top-left corner, so a left-right mirror moves it to x 6, a
// top-bottom one to y 4, and a half turn to both.
TEST(ExtractHflipRleSprite, MirrorsTheCell)
{
    const MirrorCase cases[] = {
        {MIRROR_LEFT_RIGHT, 6, 0},
        {MIRROR_TOP_BOTTOM, 0, 4},
        {MIRROR_HALF_TURN, 6, 4},
    };
    OwnedBitmap sheet = blank_bitmap(20, 20);
    putpixel(sheet.get(), 3, 2, 77);
    for (const MirrorCase& c : cases) {
        OwnedRle sprite(extract_hflip_rle_sprite(sheet.get(), 3, 2, 7, 5, c.flip));
        OwnedBitmap drawn = render(sprite.get());
        EXPECT_EQ(opaque_pixels(drawn.get()), 1) << "flip " << c.flip;
        EXPECT_EQ(getpixel(drawn.get(), c.x, c.y), 77) << "flip " << c.flip;
    }
}

// Flip 3 is none of the three mirror modes above.
TEST(ExtractHflipRleSprite, AnUnknownFlipGivesAnEmptySpriteOfTheCellSize)
{
    OwnedBitmap sheet = blank_bitmap(20, 20, 5);
    OwnedRle sprite(extract_hflip_rle_sprite(sheet.get(), 0, 0, 7, 5, 3));
    EXPECT_EQ(sprite->w, 7);
    EXPECT_EQ(sprite->h, 5);
    EXPECT_EQ(opaque_pixels(render(sprite.get()).get()), 0);
}

// A bitmap drawn by draw, and the trimmed sprite size and offset expected from it.
struct TrimCase {
    const char* name;
    int width, height;
    void (*draw)(BITMAP*);
    int sprite_w, sprite_h, x, y;
};

// The expected offsets fit half the bitmap size, rounded down, minus the first drawn column or
// row: the disc's left edge is 15, so 20 - 15 = 5, and the corner pixel gives 4 - 8 = -4 and 3 - 6
// = -3. An empty bitmap still yields a 1 × 1 sprite.
TEST(NewRleStruct, TrimsToTheShapeAndKeepsItsCentre)
{
    const TrimCase cases[] = {
        {"centre pixel", 20, 20, [](BITMAP* b) { putpixel(b, 10, 10, 3); }, 1, 1, 0, 0},
        {"odd-sized disc", 41, 41, [](BITMAP* b) { circlefill(b, 20, 20, 5, 3); }, 11, 11, 5, 5},
        {"corner pixel", 9, 7, [](BITMAP* b) { putpixel(b, 8, 6, 3); }, 1, 1, -4, -3},
        {"empty", 9, 7, [](BITMAP*) {}, 1, 1, 5, 4},
    };
    for (const TrimCase& c : cases) {
        OwnedBitmap bitmap = blank_bitmap(c.width, c.height);
        c.draw(bitmap.get());
        TrimmedSprite record;
        new_trimmed_sprite(bitmap.get(), "test", &record, -1);
        EXPECT_EQ(record.sprite->w, c.sprite_w) << c.name;
        EXPECT_EQ(record.sprite->h, c.sprite_h) << c.name;
        EXPECT_EQ(record.x, c.x) << c.name;
        EXPECT_EQ(record.y, c.y) << c.name;
        destroy_rle_sprite(record.sprite);
    }
}

// The 1 × 1 sprite left from an empty bitmap must itself be blank.
TEST(NewRleStruct, AnEmptyBitmapDrawsNothing)
{
    OwnedBitmap bitmap = blank_bitmap(9, 7);
    TrimmedSprite record;
    new_trimmed_sprite(bitmap.get(), "test", &record, -1);
    EXPECT_EQ(opaque_pixels(render(record.sprite).get()), 0);
    destroy_rle_sprite(record.sprite);
}

// The 3 × 3 square starts 2 pixels into the 6 × 6 cell at (10, 10), so it trims to width 3 with
// offset 6 / 2 - 2 = 1, stored only at index 1.
TEST(ExtractRleStruct, FillsTheIndexedEntryOnly)
{
    OwnedBitmap sheet = blank_bitmap(30, 30);
    rectfill(sheet.get(), 12, 12, 14, 14, 9);
    TrimmedSprite set[3];
    extract_trimmed_sprite(sheet.get(), 10, 10, 6, 6, "test", set, 1);
    EXPECT_EQ(set[0].sprite, nullptr);
    EXPECT_EQ(set[2].sprite, nullptr);
    ASSERT_NE(set[1].sprite, nullptr);
    EXPECT_EQ(set[1].sprite->w, 3);
    EXPECT_EQ(set[1].x, 1);
    EXPECT_EQ(set[1].y, 1);
    destroy_rle_sprite(set[1].sprite);
}

struct RecolourCase {
    const char* name;
    void (*recolour)(BITMAP*);
    int before[4];
    int after[4];
};

// Shade markers 12 to 15 become 33, 97, 161 and 177, which recolour_shades then maps per scheme:
// scheme 33 leaves them as they are and scheme 49 turns them into 17, 49, 113 and 209. Indices
// outside those four, such as 0, 1, 12 and 200, stay put.
TEST(Recolouring, MapsMarkersAndShadesAndLeavesOtherIndices)
{
    const RecolourCase cases[] = {
        {"17 to 1", recolour_17_to_1, {17, 16, 18, 33}, {1, 16, 18, 33}},
        {"shade markers", apply_shade_markers, {12, 13, 14, 15}, {33, 97, 161, 177}},
        {"scheme 17", [](BITMAP* b) { recolour_shades(b, 17); }, {33, 97, 161, 177}, {17, 33, 97, 177}},
        {"scheme 33", [](BITMAP* b) { recolour_shades(b, 33); }, {33, 97, 161, 177}, {33, 97, 161, 177}},
        {"scheme 49", [](BITMAP* b) { recolour_shades(b, 49); }, {33, 97, 161, 177}, {17, 49, 113, 209}},
        {"scheme 65", [](BITMAP* b) { recolour_shades(b, 65); }, {33, 97, 161, 177}, {17, 65, 129, 209}},
        {"scheme 113", [](BITMAP* b) { recolour_shades(b, 113); }, {33, 97, 161, 177}, {49, 113, 113, 209}},
        {"scheme 225", [](BITMAP* b) { recolour_shades(b, 225); }, {33, 97, 161, 177}, {17, 33, 81, 145}},
        {"scheme 81", [](BITMAP* b) { recolour_shades(b, 81); }, {33, 97, 161, 177}, {33, 81, 145, 225}},
        {"untouched", [](BITMAP* b) { recolour_shades(b, 49); }, {0, 1, 12, 200}, {0, 1, 12, 200}},
    };
    for (const RecolourCase& c : cases) {
        // A 4 × 1 strip holds one test index per pixel.
        OwnedBitmap bitmap = blank_bitmap(4, 1);
        for (int i = 0; i < 4; i++)
            putpixel(bitmap.get(), i, 0, c.before[i]);
        c.recolour(bitmap.get());
        for (int i = 0; i < 4; i++)
            EXPECT_EQ(getpixel(bitmap.get(), i, 0), c.after[i]) << c.name << " pixel " << i;
    }
}

} // namespace

namespace {

// The doubled slash in the requested path comes back as one in the message, and the parentheses
// and question mark are escaped because the expected text is a regular expression.
TEST(SheetLoadingDeathTest, AMissingSheetEndsWithStatusOneNamingTheFile)
{
    EXPECT_EXIT(load_sheet("gfx//no_such_sheet.bmp", 1, 1), testing::ExitedWithCode(1),
                "Failed to load in bitmap! \\(File not found\\?\\)  \ngfx/no_such_sheet.bmp");
}

} // namespace
