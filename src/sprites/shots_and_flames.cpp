/*
 * Cuts the player's thin and heavy shots, engine flames and angled shots from the little sheet.
 * The sheet is loaded just large enough for shot_area, and its shade markers become the base
 * shades. The thin shots and colouring 0 of the heavy shots are cut as drawn. Each later
 * heavy-shot colouring is cut from a recoloured copy of shot_area, so the sheet keeps its base
 * shades until the flame pass recolours it in place. The angled shots are cut from the sheet after
 * that pass.
 */
#include "core/data_files.h"
#include "sprites/sheet_cells.h"
#include "sprites/sprite_ops.h"
#include "sprites/sprite_preparation.h"
#include "sprites/sprite_sets.h"

#include <iterator>

RLE_SPRITE* pbullet_thin_rles[PBULLET_THIN_COUNT];
RLE_SPRITE* pbullet_rles[PBULLET_COLOURINGS][PBULLET_FRAMES];
RLE_SPRITE* engine_flame_rles[ENGINE_FLAME_FRAMES];
RLE_SPRITE* multi_pbullet_rles[MULTI_PBULLET_COUNT];
RLE_SPRITE* multi_pbullet_flip_rles[MULTI_PBULLET_COUNT];

namespace {

static_assert(std::size(thin_shot_cells) == PBULLET_THIN_COUNT);
static_assert(std::size(heavy_shot_cells) == PBULLET_FRAMES);
static_assert(std::size(engine_flame_cells) == ENGINE_FLAME_FRAMES);

// Colourings 1-5 recolour the shades of colouring 0.
const int heavy_shot_schemes[PBULLET_COLOURINGS - 1] = {17, 81, 225, 49, 65};
// Scheme 33 maps each shade index to itself in recolour_shades, so the flames and angled shots
// keep the base shades.
constexpr int FLAME_SCHEME = 33;

// The angled shot turns about the centre of a 40x40 square, its cell put
// at the top of the square's middle column.
constexpr int ANGLED_SQUARE = 40;
constexpr int ANGLED_SHOT_LEFT = 15;
// With 5 angled shots the turns are 0, 8, 16, 24 and 32 of 256, so the last one is an eighth of a
// turn (45 degrees).
constexpr int ANGLED_STEP = 8;  // 256ths of a turn

RLE_SPRITE* cut(BITMAP* sheet, const SheetCell& cell)
{
    return extract_rle_sprite(sheet, cell.x, cell.y, cell.w, cell.h);
}

void cut_heavy_shot_frames(BITMAP* sheet, RLE_SPRITE** frames)
{
    for (int f = 0; f < PBULLET_FRAMES; f++)
        frames[f] = cut(sheet, heavy_shot_cells[f]);
}

void cut_angled_shots(BITMAP* sheet)
{
    BITMAP* upright = new_bitmap(ANGLED_SQUARE, ANGLED_SQUARE, "multi pbullet1");
    clear_to_color(upright, 0);
    const SheetCell& cell = angled_shot_cell;
    // Everything outside the copied cell stays 0, which the sprite routines treat as transparent.
    blit(sheet, upright, cell.x, cell.y, ANGLED_SHOT_LEFT, 0, cell.w, cell.h);
    for (int i = 0; i < MULTI_PBULLET_COUNT; i++) {
        BITMAP* turned = new_bitmap(ANGLED_SQUARE, ANGLED_SQUARE, "multi pbullet2");
        clear_to_color(turned, 0);
        // rotate_sprite turns the whole square about its centre, and itofix makes the integer
        // angle fixed-point for Allegro's 256-step circle.
        rotate_sprite(turned, upright, 0, 0, itofix(i * ANGLED_STEP));
        multi_pbullet_rles[i] = encode_rle_sprite(turned, "multi pbullet");
        // The mirrored twin is cut from the same turned square, so it turns the other way by the
        // same angle.
        multi_pbullet_flip_rles[i] =
            extract_hflip_rle_sprite(turned, 0, 0, ANGLED_SQUARE, ANGLED_SQUARE, MIRROR_LEFT_RIGHT);
        destroy_bitmap(turned);
    }
    destroy_bitmap(upright);
}

} // namespace

void prepare_shots_and_flames()
{
    BITMAP* sheet = load_sheet(LITTLE_SHEET, shot_area.x + shot_area.w, shot_area.y + shot_area.h);
    apply_shade_markers(sheet);

    for (int i = 0; i < PBULLET_THIN_COUNT; i++)
        pbullet_thin_rles[i] = cut(sheet, thin_shot_cells[i]);

    cut_heavy_shot_frames(sheet, pbullet_rles[0]);
    // Colouring c uses heavy_shot_schemes[c - 1]; for example, c = 3 gives scheme 225, which maps
    // 33, 97, 161 and 177 to 17, 33, 81 and 145.
    for (int c = 1; c < PBULLET_COLOURINGS; c++) {
        BITMAP* recoloured = new_bitmap(shot_area.w, shot_area.h, "temp_shot_bitmap");
        blit(sheet, recoloured, shot_area.x, shot_area.y, 0, 0, shot_area.w, shot_area.h);
        recolour_shades(recoloured, heavy_shot_schemes[c - 1]);
        cut_heavy_shot_frames(recoloured, pbullet_rles[c]);
        destroy_bitmap(recoloured);
    }

    // This must come after the heavy-shot copies, because it rewrites the sheet in place.
    recolour_shades(sheet, FLAME_SCHEME);
    for (int i = 0; i < ENGINE_FLAME_FRAMES; i++)
        engine_flame_rles[i] = cut(sheet, engine_flame_cells[i]);

    cut_angled_shots(sheet);
    destroy_bitmap(sheet);
}
