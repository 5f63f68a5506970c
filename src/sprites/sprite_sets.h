#pragma once

#include "sprites/flower_frames.h"
#include "sprites/trimmed_sprite.h"

#include <allegro.h>

// Every sprite set of the game, filled once by prepare_sprite_sets and kept
// until the program ends.

// Cut from the sheets.
constexpr int S_ENEMY_RLE_COUNT = 23;
constexpr int L_ENEMY_RLE_COUNT = 34;
constexpr int PLAYER_RLE_COUNT = 32;
constexpr int PLATFORM_TILE_COUNT = 21;
constexpr int PBULLET_THIN_COUNT = 2;
constexpr int PBULLET_COLOURINGS = 6;
constexpr int PBULLET_FRAMES = 4;
constexpr int ENGINE_FLAME_FRAMES = 4;
constexpr int MULTI_PBULLET_COUNT = 5;
constexpr int SMALL_SPIN_COLOURINGS = 2;
constexpr int SMALL_SPIN_FRAMES = 128;

extern RLE_SPRITE* s_enemy_rles[S_ENEMY_RLE_COUNT];
extern RLE_SPRITE* l_enemy_rles[L_ENEMY_RLE_COUNT];
// Small ship 0-10, large ship 21-31; 11-20 stay empty.
extern RLE_SPRITE* player_rles[PLAYER_RLE_COUNT];
// One row of tiles per playfield.
extern RLE_SPRITE* platform_rles[2][PLATFORM_TILE_COUNT];
extern RLE_SPRITE* pbullet_thin_rles[PBULLET_THIN_COUNT];
extern RLE_SPRITE* pbullet_rles[PBULLET_COLOURINGS][PBULLET_FRAMES];
extern RLE_SPRITE* engine_flame_rles[ENGINE_FLAME_FRAMES];
extern RLE_SPRITE* multi_pbullet_rles[MULTI_PBULLET_COUNT];
extern RLE_SPRITE* multi_pbullet_flip_rles[MULTI_PBULLET_COUNT];
// The spinning bit of gfx//small.bmp in every 128th of a turn; nothing
// draws it yet.
extern RLE_SPRITE* small_spin_rles[SMALL_SPIN_COLOURINGS][SMALL_SPIN_FRAMES];

// The two backdrops: the 320x480 picture twice, one above the other, so any
// 480-row window from row 0 to 480 is seamless.
constexpr int UNDERLAY_WIDTH = 320;
constexpr int UNDERLAY_PICTURE_HEIGHT = 480;
constexpr int UNDERLAY_HEIGHT = 1000;
extern BITMAP* left_underlay;
extern BITMAP* right_underlay;

// Drawn at start-up. Colour set 0 is the base shades, 1 the greener and 2
// the bluer ones.
constexpr int EFFECT_COLOUR_SETS = 3;
constexpr int SHOCKWAVE_FRAMES = 20;
constexpr int LARGE_SHOCKWAVE_FRAMES = 50;
constexpr int EXPLODE_FRAMES = 40;
constexpr int GLASS_DIRECTIONS = 128;
constexpr int GREEN_RING_COUNT = 40;

enum GlassShape {
    GLASS_TRIANGLE,
    GLASS_DART,
    GLASS_STAR,
    GLASS_SHAPE_COUNT,
};

extern RLE_SPRITE* shockwaves[EFFECT_COLOUR_SETS][SHOCKWAVE_FRAMES];
extern RLE_SPRITE* large_shockwaves[EFFECT_COLOUR_SETS][LARGE_SHOCKWAVE_FRAMES];
extern TrimmedSprite thick_shockwaves[EFFECT_COLOUR_SETS][SHOCKWAVE_FRAMES];
extern TrimmedSprite large_thick_shockwaves[EFFECT_COLOUR_SETS][LARGE_SHOCKWAVE_FRAMES];
extern TrimmedSprite explode_rle[EFFECT_COLOUR_SETS][EXPLODE_FRAMES];
extern TrimmedSprite flowers[FLOWER_SETS][MAX_FLOWER_FRAMES];
// Frame i points in direction 8i.
extern TrimmedSprite glass_bullets[GLASS_SHAPE_COUNT][EFFECT_COLOUR_SETS][GLASS_DIRECTIONS];
extern RLE_SPRITE* green_rings[GREEN_RING_COUNT];
