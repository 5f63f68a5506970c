#include "core/data_files.h"
#include "sprites/sprite_ops.h"
#include "sprites/sprite_preparation.h"
#include "sprites/sprite_sets.h"

RLE_SPRITE* pbullet_thin_rles[PBULLET_THIN_COUNT];
RLE_SPRITE* pbullet_rles[PBULLET_COLOURINGS][PBULLET_FRAMES];
RLE_SPRITE* engine_flame_rles[ENGINE_FLAME_FRAMES];
RLE_SPRITE* multi_pbullet_rles[MULTI_PBULLET_COUNT];
RLE_SPRITE* multi_pbullet_flip_rles[MULTI_PBULLET_COUNT];

namespace {

const int thin_shot_x[PBULLET_THIN_COUNT] = {1, 32};
constexpr int THIN_SHOT_W = 7;
constexpr int THIN_SHOT_H = 38;

const int heavy_shot_x[PBULLET_FRAMES] = {63, 126, 138, 150};
constexpr int HEAVY_SHOT_W = 11;
constexpr int HEAVY_SHOT_H = 47;
// Colourings 1-5 recolour the shades of colouring 0.
const int heavy_shot_schemes[PBULLET_COLOURINGS - 1] = {17, 81, 225, 49, 65};
// The part of the sheet that holds every heavy shot frame, and every other
// cell too.
constexpr int SHOT_AREA_W = 161;
constexpr int SHOT_AREA_H = 63;

constexpr int FLAME_X = 94;
constexpr int FLAME_PITCH = 6;
constexpr int FLAME_W = 5;
constexpr int FLAME_H = 15;
constexpr int FLAME_SCHEME = 33;

constexpr int ANGLED_SHOT_X = 118;
constexpr int ANGLED_SHOT_W = 7;
constexpr int ANGLED_SHOT_H = 28;
// The angled shot turns about the centre of a 40x40 square, its cell put
// at the top of the square's middle column.
constexpr int ANGLED_SQUARE = 40;
constexpr int ANGLED_SHOT_LEFT = 15;
constexpr int ANGLED_STEP = 8;  // 256ths of a turn

void cut_heavy_shot_frames(BITMAP* sheet, RLE_SPRITE** frames)
{
    for (int f = 0; f < PBULLET_FRAMES; f++)
        frames[f] = extract_rle_sprite(sheet, heavy_shot_x[f], 1, HEAVY_SHOT_W, HEAVY_SHOT_H);
}

void cut_angled_shots(BITMAP* sheet)
{
    BITMAP* upright = new_bitmap(ANGLED_SQUARE, ANGLED_SQUARE, "multi pbullet1");
    clear_to_color(upright, 0);
    blit(sheet, upright, ANGLED_SHOT_X, 1, ANGLED_SHOT_LEFT, 0, ANGLED_SHOT_W, ANGLED_SHOT_H);
    for (int i = 0; i < MULTI_PBULLET_COUNT; i++) {
        BITMAP* turned = new_bitmap(ANGLED_SQUARE, ANGLED_SQUARE, "multi pbullet2");
        clear_to_color(turned, 0);
        rotate_sprite(turned, upright, 0, 0, itofix(i * ANGLED_STEP));
        multi_pbullet_rles[i] = encode_rle_sprite(turned, "multi pbullet");
        multi_pbullet_flip_rles[i] =
            extract_hflip_rle_sprite(turned, 0, 0, ANGLED_SQUARE, ANGLED_SQUARE, MIRROR_LEFT_RIGHT);
        destroy_bitmap(turned);
    }
    destroy_bitmap(upright);
}

} // namespace

void prepare_shots_and_flames()
{
    BITMAP* sheet = load_sheet(LITTLE_SHEET, SHOT_AREA_W, SHOT_AREA_H);
    apply_shade_markers(sheet);

    for (int i = 0; i < PBULLET_THIN_COUNT; i++)
        pbullet_thin_rles[i] = extract_rle_sprite(sheet, thin_shot_x[i], 1, THIN_SHOT_W, THIN_SHOT_H);

    cut_heavy_shot_frames(sheet, pbullet_rles[0]);
    for (int c = 1; c < PBULLET_COLOURINGS; c++) {
        BITMAP* recoloured = new_bitmap(SHOT_AREA_W, SHOT_AREA_H, "temp_shot_bitmap");
        blit(sheet, recoloured, 0, 0, 0, 0, SHOT_AREA_W, SHOT_AREA_H);
        recolour_shades(recoloured, heavy_shot_schemes[c - 1]);
        cut_heavy_shot_frames(recoloured, pbullet_rles[c]);
        destroy_bitmap(recoloured);
    }

    recolour_shades(sheet, FLAME_SCHEME);
    for (int i = 0; i < ENGINE_FLAME_FRAMES; i++)
        engine_flame_rles[i] = extract_rle_sprite(sheet, FLAME_X + FLAME_PITCH * i, 1, FLAME_W, FLAME_H);

    cut_angled_shots(sheet);
    destroy_bitmap(sheet);
}
