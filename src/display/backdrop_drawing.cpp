#include "display/backdrop_drawing.h"

#include "core/game_state.h"
#include "display/backdrop_scroll.h"
#include "display/playfield.h"
#include "sprites/sprite_sets.h"

#include <allegro.h>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// Stage 2: a small lattice of 25-pixel cells under a large one of 60, in
// colours of their own on each side; none is a hazard colour.
constexpr int LATTICE_GROUND[SIDE_COUNT] = {2, 5};
constexpr int LINE_EDGE = 1;

// Lines three pixels wide: a centre line edged in the darkest colour.
struct Lattice {
    int pitch;
    int columns;
    int rows;
    // The first vertical centre line before the sway.
    int first_column_x;
    int centre[SIDE_COUNT];
};

constexpr Lattice small_lattice{25, 13, 20, 15, {3, 6}};
constexpr Lattice large_lattice{60, 5, 8, 35, {4, 7}};

// Each lattice draws every edge first, then every centre line, so crossing
// lines show their centres unbroken; the large lattice lies over the small
// one. Every row of the backdrop is therefore one of five: the last
// horizontal line drawn across it (or none), crossed by the vertical lines
// drawn after that one. The five rows are drawn once a frame, line for line,
// and each row of the playfield is a copy of one: a vertical line drawn
// pixel by pixel down the whole playfield costs ten times as much.
enum RowKind { BARE_ROW, SMALL_EDGE_ROW, SMALL_CENTRE_ROW, LARGE_EDGE_ROW, LARGE_CENTRE_ROW, ROW_KIND_COUNT };

// The colour a row of this kind is drawn across with, before the vertical
// lines that come after it.
int row_colour(RowKind kind, int side)
{
    switch (kind) {
    case BARE_ROW:
        return LATTICE_GROUND[side];
    case SMALL_EDGE_ROW:
    case LARGE_EDGE_ROW:
        return LINE_EDGE;
    case SMALL_CENTRE_ROW:
        return small_lattice.centre[side];
    case LARGE_CENTRE_ROW:
    case ROW_KIND_COUNT:
        break;
    }
    return large_lattice.centre[side];
}

int column_x(const Lattice& lattice, int sway, int i)
{
    return lattice.pitch * i + sway + lattice.first_column_x;
}

void vertical_edges(BITMAP* rows, int y, const Lattice& lattice, int sway)
{
    for (int i = 0; i < lattice.columns; i++) {
        putpixel(rows, column_x(lattice, sway, i) + 1, y, LINE_EDGE);
        putpixel(rows, column_x(lattice, sway, i) - 1, y, LINE_EDGE);
    }
}

void vertical_centres(BITMAP* rows, int y, const Lattice& lattice, int sway, int side)
{
    for (int i = 0; i < lattice.columns; i++)
        putpixel(rows, column_x(lattice, sway, i), y, lattice.centre[side]);
}

// The five rows of one side, in the order the lines are drawn.
void draw_row_kinds(BITMAP* rows, int side)
{
    for (int kind = 0; kind < ROW_KIND_COUNT; kind++) {
        hline(rows, 0, kind, PLAYFIELD_WIDTH, row_colour(static_cast<RowKind>(kind), side));
        if (kind < SMALL_EDGE_ROW)
            vertical_edges(rows, kind, small_lattice, small_grid_sway);
        if (kind < SMALL_CENTRE_ROW)
            vertical_centres(rows, kind, small_lattice, small_grid_sway, side);
        if (kind < LARGE_EDGE_ROW)
            vertical_edges(rows, kind, large_lattice, large_grid_sway);
        if (kind < LARGE_CENTRE_ROW)
            vertical_centres(rows, kind, large_lattice, large_grid_sway, side);
    }
}

// Marks the rows a lattice's horizontal lines cross, each line's kind over
// those drawn before it.
void mark_rows(RowKind (&kinds)[PLAYFIELD_HEIGHT], const Lattice& lattice, int scroll, RowKind edge, RowKind centre)
{
    const auto mark = [&](int y, RowKind kind) {
        if (y >= 0 && y < PLAYFIELD_HEIGHT)
            kinds[y] = kind;
    };
    for (int i = 0; i < lattice.rows; i++) {
        mark(lattice.pitch * i + scroll - 1, edge);
        mark(lattice.pitch * i + scroll + 1, edge);
    }
    for (int i = 0; i < lattice.rows; i++)
        mark(lattice.pitch * i + scroll, centre);
}

} // namespace

void draw_picture()
{
    blit(left_underlay, display[0], 0, background_scroll, 0, 0, PLAYFIELD_WIDTH, PLAYFIELD_HEIGHT);
    blit(right_underlay, display[1], 0, background_scroll, 0, 0, PLAYFIELD_WIDTH, PLAYFIELD_HEIGHT);
}

void draw_lattices()
{
    RowKind kinds[PLAYFIELD_HEIGHT];
    std::fill(std::begin(kinds), std::end(kinds), BARE_ROW);
    mark_rows(kinds, small_lattice, small_grid_scroll, SMALL_EDGE_ROW, SMALL_CENTRE_ROW);
    mark_rows(kinds, large_lattice, background_scroll, LARGE_EDGE_ROW, LARGE_CENTRE_ROW);

    static BITMAP* rows = create_bitmap_ex(8, PLAYFIELD_WIDTH, ROW_KIND_COUNT);
    for (int side = 0; side < SIDE_COUNT; side++) {
        draw_row_kinds(rows, side);
        // The playfields are 8-bit memory bitmaps: a row is its bytes.
        for (int y = 0; y < PLAYFIELD_HEIGHT; y++)
            std::memcpy(display[side]->line[y], rows->line[kinds[y]], PLAYFIELD_WIDTH);
    }
}
