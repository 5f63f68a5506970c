#include "sprite_sheets.h"

#include "relief.h"
#include "sheet_layout.h"

#include "core/data_files.h"

#include <cstdlib>

namespace {

// Girder tiles join across tile edges: every arm that reaches an edge has
// the same cross-section there, symmetric about the tile's middle, and the
// truss pattern along it repeats every 11 pixels symmetrically, so the
// game's mirrored pieces meet their neighbours without a seam.
constexpr int TILE = PLATFORM_TILE_SIZE;
constexpr int MIDDLE = 27;
constexpr int HALF_BAND = 11;  // the girder spans MIDDLE +- HALF_BAND
constexpr int TRUSS_PERIOD = 11;
// Hub plates and their bevels are drawn on a larger canvas so that arms
// run on past the tile edge and are cut there without a rim.
constexpr int PAD = 8;
constexpr int CANVAS = TILE + 2 * PAD;

struct TileColours {
    int rail_dark, rail, rail_light, web, brace;
    const Ramp* hub;
    int lamp, lamp_highlight;
};

// Dark, nearly grey steel girders over the left backdrop, weathered bronze
// over the right one.
const TileColours side_colours[2] = {
    {207, 235, 64, INK, 235, &STEEL, SCENERY_LAMP, SCENERY_LAMP_HOT},
    {176, 152, 191, INK, 176, &BRONZE, SCENERY_LAMP, SCENERY_LAMP_HOT},
};

enum Arm { WEST = 1, EAST = 2, DOWN = 4, UP = 8 };

enum Hub { NO_HUB, CORNER_HUB, TEE_HUB, CROSS_PAD, END_CAP };

// Collars mark the ends of a straight piece that meet a junction.
struct TilePiece {
    PlatformPiece piece;
    int arms;
    Hub hub;
    int collars;
};

// The pieces as the game shows them unmirrored; mirrored pieces reuse them.
const TilePiece pieces[] = {
    {PIECE_ACROSS, WEST | EAST, NO_HUB, 0},
    {PIECE_DOWN, DOWN | UP, NO_HUB, 0},
    {PIECE_ACROSS_COLLARED, WEST | EAST, NO_HUB, WEST | EAST},
    {PIECE_DOWN_COLLARED, DOWN | UP, NO_HUB, DOWN | UP},
    {PIECE_ACROSS_COLLAR_WEST, WEST | EAST, NO_HUB, WEST},
    {PIECE_DOWN_COLLAR_DOWN, DOWN | UP, NO_HUB, DOWN},
    {PIECE_CORNER_WEST_UP, WEST | UP, CORNER_HUB, 0},
    {PIECE_TEE_EAST_DOWN_UP, EAST | DOWN | UP, TEE_HUB, 0},
    {PIECE_TEE_WEST_EAST_UP, WEST | EAST | UP, TEE_HUB, 0},
    {PIECE_CROSS, WEST | EAST | DOWN | UP, CROSS_PAD, 0},
    {PIECE_END_WEST, WEST, END_CAP, 0},
    {PIECE_END_UP, UP, END_CAP, 0},
};

// One pixel of a girder: `across` from its edge (0..2 * HALF_BAND), `along`
// its length in tile pixels. Rails at both edges, an X truss between.
int girder_pixel(int across, int along, const TileColours& c)
{
    const int profile[] = {c.rail_dark, c.rail, c.rail_light, c.rail, c.rail_dark};
    const int from_edge = std::min(across, 2 * HALF_BAND - across);
    if (from_edge < 5)
        return profile[from_edge];
    const int k = ((along % TRUSS_PERIOD) + TRUSS_PERIOD) % TRUSS_PERIOD;
    const bool post = k == 0 || k == TRUSS_PERIOD - 1;
    const bool brace = std::abs(k - TRUSS_PERIOD / 2) == std::abs(across - HALF_BAND);
    return post || brace ? c.brace : c.web;
}

// Arms run from the tile middle out past the edge they join.
void draw_arms(BITMAP* canvas, int arms, const TileColours& c)
{
    const int low = PAD + MIDDLE - HALF_BAND, high = PAD + MIDDLE + HALF_BAND;
    for (int y = 0; y < CANVAS; y++) {
        for (int x = 0; x < CANVAS; x++) {
            const bool across_h = y >= low && y <= high;
            const bool across_v = x >= low && x <= high;
            const bool west = (arms & WEST) && across_h && x <= PAD + MIDDLE;
            const bool east = (arms & EAST) && across_h && x >= PAD + MIDDLE;
            const bool up = (arms & UP) && across_v && y <= PAD + MIDDLE;
            const bool down = (arms & DOWN) && across_v && y >= PAD + MIDDLE;
            if (west || east)
                putpixel(canvas, x, y, girder_pixel(y - low, x - PAD, c));
            else if (up || down)
                putpixel(canvas, x, y, girder_pixel(x - low, y - PAD, c));
        }
    }
}

void draw_collars(BITMAP* canvas, int collars, const TileColours& c)
{
    const int m = PAD + MIDDLE;
    auto collar = [&](int x1, int y1, int x2, int y2) {
        emboss(canvas, *c.hub, 1, [&](BITMAP* mask) { rectfill(mask, x1, y1, x2, y2, MASK); }, LIGHT_FROM_FRONT);
    };
    const int reach = HALF_BAND + 2;
    if (collars & WEST)
        collar(PAD + 3, m - reach, PAD + 6, m + reach);
    if (collars & EAST)
        collar(PAD + TILE - 7, m - reach, PAD + TILE - 4, m + reach);
    if (collars & UP)
        collar(m - reach, PAD + 3, m + reach, PAD + 6);
    if (collars & DOWN)
        collar(m - reach, PAD + TILE - 7, m + reach, PAD + TILE - 4);
}

void rivets(BITMAP* canvas, int centre, int distance, int colour)
{
    for (int sx : {-1, 1})
        for (int sy : {-1, 1})
            putpixel(canvas, centre + sx * distance, centre + sy * distance, colour);
}

void draw_hub(BITMAP* canvas, Hub hub, const TileColours& c)
{
    const int m = PAD + MIDDLE;
    switch (hub) {
    case NO_HUB:
        break;
    case CORNER_HUB:
        emboss(canvas, *c.hub, 3, [&](BITMAP* mask) {
            poly(mask, {m - 9, m - 13, m + 9, m - 13, m + 13, m - 9, m + 13, m + 9, m + 9, m + 13, m - 9, m + 13,
                        m - 13, m + 9, m - 13, m - 9});
        }, LIGHT_FROM_FRONT);
        rivets(canvas, m, 9, INK);
        lamp(canvas, m, m, 3, c.lamp, c.lamp_highlight);
        break;
    case TEE_HUB:
        emboss(canvas, *c.hub, 3, [&](BITMAP* mask) { rectfill(mask, m - 15, m - 15, m + 15, m + 15, MASK); },
               LIGHT_FROM_FRONT);
        emboss(canvas, *c.hub, 2, [&](BITMAP* mask) { circlefill(mask, m, m, 9, MASK); }, LIGHT_FROM_FRONT);
        rivets(canvas, m, 12, INK);
        lamp(canvas, m, m, 2, c.lamp, c.lamp_highlight);
        break;
    case CROSS_PAD:
        emboss(canvas, *c.hub, 4, [&](BITMAP* mask) { circlefill(mask, m, m, 22, MASK); }, LIGHT_FROM_FRONT);
        circle(canvas, m, m, 15, c.rail_dark);
        circle(canvas, m, m, 14, c.rail_light);
        for (int d : {-17, 17}) {
            lamp(canvas, m + d, m, 1, c.lamp, c.lamp_highlight);
            lamp(canvas, m, m + d, 1, c.lamp, c.lamp_highlight);
        }
        rectfill(canvas, m - 6, m - 1, m + 6, m + 1, c.rail_light);
        rectfill(canvas, m - 1, m - 6, m + 1, m + 6, c.rail_light);
        break;
    case END_CAP:
        emboss(canvas, *c.hub, 4, [&](BITMAP* mask) { circlefill(mask, m, m, 14, MASK); }, LIGHT_FROM_FRONT);
        emboss(canvas, *c.hub, 2, [&](BITMAP* mask) { circlefill(mask, m, m, 7, MASK); }, LIGHT_FROM_FRONT);
        lamp(canvas, m, m, 3, c.lamp, c.lamp_highlight);
        break;
    }
}

BITMAP* tile_art(const TilePiece& piece, const TileColours& c)
{
    BITMAP* canvas = new_canvas(CANVAS, CANVAS);
    draw_arms(canvas, piece.arms, c);
    draw_collars(canvas, piece.collars, c);
    draw_hub(canvas, piece.hub, c);
    outline(canvas);
    BITMAP* tile = new_canvas(TILE, TILE);
    blit(canvas, tile, PAD, PAD, 0, 0, TILE, TILE);
    destroy_bitmap(canvas);
    return tile;
}

} // namespace

void write_platform_sheet(const std::string& gfx_directory)
{
    BITMAP* sheet = new_canvas(673, 113);
    for (int side = 0; side < 2; side++) {
        for (const TilePiece& piece : pieces) {
            BITMAP* tile = tile_art(piece, side_colours[side]);
            place_cell(sheet, tile, {platform_piece_cell(piece.piece, side), CUT_AS_STORED});
            destroy_bitmap(tile);
        }
    }
    save_sheet(gfx_directory, PLATFORM_SHEET, sheet);
}
