/*
 * Fills explode_rle for each colour set: entries 0-4 are sparks cut from the explosion sheet, set
 * 0 as marked and the others from recoloured copies, and entries 5-39 are drawn blasts. The
 * checkerboard lives only while the blasts are drawn; the sheet is loaded afterwards.
 */
#include "core/data_files.h"
#include "sprites/check_pattern.h"
#include "sprites/sheet_cells.h"
#include "sprites/sprite_ops.h"
#include "sprites/sprite_preparation.h"
#include "sprites/sprite_sets.h"

#include <iterator>

TrimmedSprite explode_rle[EFFECT_COLOUR_SETS][EXPLODE_FRAMES];

namespace {

// Shades from the bright centre e out to the dark fringe h.
struct BlastShades {
    int e, f, g, h;
};

const BlastShades blast_shades[EFFECT_COLOUR_SETS] = {
    {33, 97, 161, 177},
    {33, 81, 145, 225},
    {17, 49, 113, 209},
};

// Drawn frames j = 3..37 become entries j + 2; entries 0-4 are the small
// sparks of the explosion sheet.
constexpr int FIRST_DRAWN = 3;
constexpr int LAST_DRAWN = 37;
constexpr int DRAWN_ENTRY_OFFSET = 2;

constexpr int SHEET_FRAMES = static_cast<int>(std::size(spark_cells));
// Five spark cells give 3 + 2, so the first drawn frame lands on entry 5, right after the sparks.
static_assert(SHEET_FRAMES == FIRST_DRAWN + DRAWN_ENTRY_OFFSET, "the sparks fill the entries below the drawn frames");

struct SparkRecolouring {
    const char* label;
    int scheme;
};
// Colour sets 1 and 2, in order; set 0 takes the sparks as the marked sheet holds them.
const SparkRecolouring spark_recolourings[EFFECT_COLOUR_SETS - 1] = {{"green_ex", 81}, {"blue_ex", 49}};

// A disc of radius r with a checkerboard fringe out to r + band, laid over
// `target`.
void explode_ring(BITMAP* target, BITMAP* work, BITMAP* pattern, int r, int colour, int band, int phase)
{
    const int c = work->w / 2;
    clear_to_color(work, 0);
    circlefill(work, c, c, r, colour);
    // Only the second, wider fill is checkered, so the fringe is dithered and the disc inside
    // stays solid; solid_mode then restores plain drawing.
    checkered_mode(pattern, phase);
    circlefill(work, c, c, r + band, colour);
    solid_mode();
    draw_sprite(target, work, 0, 0);
}

// An m above 7 gives a two-pixel fringe, 2 to 7 a one-pixel fringe, and below that none.
int fringe_band(int m)
{
    if (m > 7)
        return 2;
    if (m > 1)
        return 1;
    return 0;
}

// Four nested fringed discs, dark and large first, the bright core last.
void draw_blasts(BITMAP* pattern)
{
    for (int s = 0; s < EFFECT_COLOUR_SETS; s++) {
        const BlastShades& shades = blast_shades[s];
        for (int j = FIRST_DRAWN; j <= LAST_DRAWN; j++) {
            // For j = 10: m = 16, side 36, band 2, and the rings have radii 16, 14, 13 and 9.
            const int m = 160 * j / 100;
            const int side = 2 * m + 4;
            const int u = fringe_band(m);
            BITMAP* work = new_bitmap(side, side, "explode temp1");
            BITMAP* target = new_bitmap(side, side, "explode temp2");
            clear_to_color(target, 0);
            // Neighbouring rings get phases of opposite parity, so their fringes dither on
            // different pixels, and every parity flips from one frame to the next.
            explode_ring(target, work, pattern, m, shades.h, u, j + 1);
            explode_ring(target, work, pattern, 140 * j / 100, shades.g, u, j);
            explode_ring(target, work, pattern, 110 * j / 100 + 2, shades.f, u, j + 3);
            explode_ring(target, work, pattern, j - 1, shades.e, u, j + 2);
            new_trimmed_sprite(target, "explode_rle", explode_rle[s], j + DRAWN_ENTRY_OFFSET);
            destroy_bitmap(work);
            destroy_bitmap(target);
        }
    }
}

void cut_sparks(BITMAP* sheet, TrimmedSprite* frames)
{
    for (int i = 0; i < SHEET_FRAMES; i++) {
        const SheetCell& cell = spark_cells[i];
        extract_trimmed_sprite(sheet, cell.x, cell.y, cell.w, cell.h, "small explodes", frames, i);
    }
}

} // namespace

void prepare_explosions()
{
    BITMAP* pattern = new_check_pattern("explode check pattern");
    draw_blasts(pattern);
    destroy_bitmap(pattern);

    BITMAP* sheet = load_sheet(EXPLOSION_SHEET, spark_area.x + spark_area.w, spark_area.y + spark_area.h);
    apply_shade_markers(sheet);
    cut_sparks(sheet, explode_rle[0]);
    for (int s = 1; s < EFFECT_COLOUR_SETS; s++) {
        const SparkRecolouring& recolouring = spark_recolourings[s - 1];
        // spark_area starts at the sheet's corner, so each spark cell keeps its coordinates in the
        // copy.
        BITMAP* copy = new_bitmap(spark_area.w, spark_area.h, recolouring.label);
        blit(sheet, copy, spark_area.x, spark_area.y, 0, 0, spark_area.w, spark_area.h);
        recolour_shades(copy, recolouring.scheme);
        cut_sparks(copy, explode_rle[s]);
        destroy_bitmap(copy);
    }
    destroy_bitmap(sheet);
}
