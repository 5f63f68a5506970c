/*
 * Cuts the small and large enemy sheets into their sprite tables, one entry per cut; the static
 * checks keep each cut table as long as its sprite array.
 */
#include "core/data_files.h"
#include "sprites/sheet_cuts.h"
#include "sprites/sprite_preparation.h"
#include "sprites/sprite_sets.h"

#include <iterator>

RLE_SPRITE* s_enemy_rles[S_ENEMY_RLE_COUNT];
RLE_SPRITE* l_enemy_rles[L_ENEMY_RLE_COUNT];

static_assert(std::size(small_enemy_cuts) == S_ENEMY_RLE_COUNT);
static_assert(std::size(large_enemy_cuts) == L_ENEMY_RLE_COUNT);

void prepare_small_enemies()
{
    cut_outlined_sheet(SMALL_ENEMY_SHEET, small_enemy_cuts, s_enemy_rles);
}

void prepare_large_enemies()
{
    cut_outlined_sheet(LARGE_ENEMY_SHEET, large_enemy_cuts, l_enemy_rles);
}
