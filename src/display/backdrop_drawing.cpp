#include "display/backdrop_drawing.h"

#include "core/game_state.h"
#include "display/backdrop_scroll.h"
#include "display/playfield.h"
#include "display/stage_looks.h"
#include "sprites/sprite_sets.h"

#include <allegro.h>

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

// Lines span the playfield with both ends included.
void vertical(BITMAP* target, int x, int colour)
{
    vline(target, x, 0, PLAYFIELD_HEIGHT, colour);
}

void horizontal(BITMAP* target, int y, int colour)
{
    hline(target, 0, y, PLAYFIELD_WIDTH, colour);
}

// Every edge first, then every centre line, so crossing lines show their
// centres unbroken.
void draw_lattice(const Lattice& lattice, int sway, int scroll)
{
    for (BITMAP* target : display) {
        for (int i = 0; i < lattice.columns; i++) {
            const int x = lattice.pitch * i + sway + lattice.first_column_x;
            vertical(target, x + 1, LINE_EDGE);
            vertical(target, x - 1, LINE_EDGE);
        }
        for (int i = 0; i < lattice.rows; i++) {
            const int y = lattice.pitch * i + scroll;
            horizontal(target, y - 1, LINE_EDGE);
            horizontal(target, y + 1, LINE_EDGE);
        }
    }
    for (int side = 0; side < SIDE_COUNT; side++) {
        for (int i = 0; i < lattice.columns; i++)
            vertical(display[side], lattice.pitch * i + sway + lattice.first_column_x, lattice.centre[side]);
        for (int i = 0; i < lattice.rows; i++)
            horizontal(display[side], lattice.pitch * i + scroll, lattice.centre[side]);
    }
}

} // namespace

void draw_picture()
{
    blit(underlay, display[0], 0, background_scroll, 0, 0, PLAYFIELD_WIDTH, PLAYFIELD_HEIGHT);
    blit(underlay2, display[1], 0, background_scroll, 0, 0, PLAYFIELD_WIDTH, PLAYFIELD_HEIGHT);
}

// The large lattice lies over the small one.
void draw_lattices()
{
    for (int side = 0; side < SIDE_COUNT; side++)
        rectfill(display[side], 0, 0, PLAYFIELD_WIDTH - 1, PLAYFIELD_HEIGHT - 1, LATTICE_GROUND[side]);
    draw_lattice(small_lattice, small_grid_sway, small_grid_scroll);
    draw_lattice(large_lattice, large_grid_sway, background_scroll);
}

void draw_background()
{
    if (is_stage(game.stage))
        looks_of_stage(game.stage).draw_backdrop();
}
