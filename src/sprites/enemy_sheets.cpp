#include "core/data_files.h"
#include "sprites/sheet_cuts.h"
#include "sprites/sprite_ops.h"
#include "sprites/sprite_preparation.h"
#include "sprites/sprite_sets.h"

RLE_SPRITE* s_enemy_rles[S_ENEMY_RLE_COUNT];
RLE_SPRITE* l_enemy_rles[L_ENEMY_RLE_COUNT];

namespace {

constexpr int LR = MIRROR_LEFT_RIGHT;
constexpr int TB = MIRROR_TOP_BOTTOM;
constexpr int HALF = MIRROR_HALF_TURN;
constexpr int NONE = NOT_MIRRORED;

// Mirrored partners share a cell. Entry 16 is cut 21 rows high, taller than
// its partner 15, and entries 11 and 12 share the sheet column 200.
const SheetCut small_enemy_cuts[S_ENEMY_RLE_COUNT] = {
    {1, 1, 17, 17, NONE},     // dart body
    {32, 1, 13, 22, NONE},    // dart wings
    {32, 1, 13, 22, LR},
    {63, 1, 29, 26, NONE},    // pinwheel legs
    {63, 1, 29, 26, LR},
    {94, 1, 30, 21, TB},      // swooper, level then banking
    {125, 1, 30, 21, TB},
    {156, 1, 30, 21, TB},
    {125, 1, 30, 21, HALF},
    {156, 1, 30, 21, HALF},
    {187, 1, 27, 15, NONE},   // diver body and fins
    {189, 16, 12, 15, NONE},
    {200, 16, 12, 15, NONE},
    {218, 1, 10, 22, NONE},   // flapper shell halves
    {218, 1, 10, 22, LR},
    {249, 10, 8, 12, NONE},   // twin flapper halves and head
    {249, 10, 8, 21, LR},
    {249, 1, 15, 9, NONE},
    {280, 1, 19, 20, TB},     // escort, level then banking
    {311, 1, 19, 20, TB},
    {342, 1, 19, 20, TB},
    {311, 1, 19, 20, HALF},
    {342, 1, 19, 20, HALF},
};

const SheetCut large_enemy_cuts[L_ENEMY_RLE_COUNT] = {
    {1, 1, 87, 64, NONE},      // pinwheel
    {102, 1, 109, 74, NONE},   // scatter gunship
    {212, 1, 89, 69, NONE},    // twin gunship
    {313, 1, 47, 42, NONE},    // pod opening
    {362, 1, 47, 42, NONE},
    {411, 1, 47, 42, NONE},
    {313, 44, 47, 44, NONE},   // big pod opening
    {362, 44, 47, 44, NONE},
    {411, 44, 47, 44, NONE},
    {498, 1, 45, 45, NONE},    // crossfire hub and its four arms
    {498, 65, 35, 32, NONE},
    {498, 65, 35, 32, LR},
    {498, 65, 35, 32, TB},
    {498, 65, 35, 32, HALF},
    {546, 1, 27, 27, NONE},    // heavy gunship hub and four limbs
    {546, 29, 30, 30, NONE},
    {546, 29, 30, 30, LR},
    {546, 60, 27, 27, NONE},
    {546, 60, 27, 27, LR},
    {577, 1, 69, 67, NONE},    // beamer body and four prongs
    {647, 1, 22, 53, NONE},
    {647, 1, 22, 53, LR},
    {647, 1, 22, 53, TB},
    {647, 1, 22, 53, HALF},
    {670, 1, 95, 93, NONE},    // core boss body and four turrets
    {767, 1, 22, 71, NONE},
    {790, 1, 22, 71, HALF},
    {790, 1, 22, 71, TB},
    {767, 1, 22, 71, LR},
    {816, 3, 20, 45, NONE},    // flapper gunner sides
    {816, 3, 20, 45, LR},
    {859, 9, 31, 71, NONE},    // orbit boss halves
    {859, 9, 31, 71, LR},
    {915, 8, 149, 62, NONE},   // carrier boss
};

} // namespace

void prepare_small_enemies()
{
    cut_outlined_sheet(SMALL_ENEMY_SHEET, small_enemy_cuts, S_ENEMY_RLE_COUNT, s_enemy_rles);
}

void prepare_large_enemies()
{
    cut_outlined_sheet(LARGE_ENEMY_SHEET, large_enemy_cuts, L_ENEMY_RLE_COUNT, l_enemy_rles);
}
