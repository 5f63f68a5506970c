#pragma once

#include <cstdint>
#include <iterator>

// Where every sprite lies on the picture sheets. The data generator draws
// each cell here and the game cuts it from here: both read these tables,
// so a cell moves in one place. Plain data, no library.

// A cell's rectangle on its sheet, in pixels.
struct SheetCell {
    int x, y, w, h;
};

// How the game turns a cell as it cuts it. The generator stores each piece
// of art turned by the cut it is drawn for, so that cut shows it as drawn.
enum CutMirror : int32_t {
    CUT_AS_STORED,
    CUT_LEFT_RIGHT,
    CUT_TOP_BOTTOM,
    CUT_HALF_TURN,
};

struct SheetCut {
    SheetCell cell;
    CutMirror mirror;
};

// The least size of a sheet that holds every cell taken into it: a sheet
// smaller than its cells is refused before anything is cut from it.
struct SheetExtent {
    int w = 0, h = 0;

    constexpr void take(const SheetCell& c)
    {
        w = c.x + c.w > w ? c.x + c.w : w;
        h = c.y + c.h > h ? c.y + c.h : h;
    }
};

// "gfx//s_enemy.bmp": the entries of s_enemy_rles. Mirrored partners share
// a cell; the tall half of the twin flapper is cut 21 rows high from the
// 12-row cell of its partner, and the diver's fins share the sheet column
// 200.
enum SmallEnemySprite : int32_t {
    S_DART_BODY,
    S_DART_WING,
    S_DART_WING_MIRRORED,
    S_PINWHEEL_LEG,
    S_PINWHEEL_LEG_MIRRORED,
    // Level, then banking and banking hard; stored upside down.
    S_SWOOPER_LEVEL,
    S_SWOOPER_BANK,
    S_SWOOPER_BANK_HARD,
    S_SWOOPER_BANK_MIRRORED,
    S_SWOOPER_BANK_HARD_MIRRORED,
    S_DIVER_BODY,
    S_DIVER_LEFT_FIN,
    S_DIVER_RIGHT_FIN,
    S_FLAPPER_SHELL,
    S_FLAPPER_SHELL_MIRRORED,
    S_TWIN_FLAPPER_HALF,
    S_TWIN_FLAPPER_HALF_MIRRORED,
    S_TWIN_FLAPPER_HEAD,
    S_ESCORT_LEVEL,
    S_ESCORT_BANK,
    S_ESCORT_BANK_HARD,
    S_ESCORT_BANK_MIRRORED,
    S_ESCORT_BANK_HARD_MIRRORED,
};

constexpr SheetCut small_enemy_cuts[] = {
    {{1, 1, 17, 17}, CUT_AS_STORED},
    {{32, 1, 13, 22}, CUT_AS_STORED},
    {{32, 1, 13, 22}, CUT_LEFT_RIGHT},
    {{63, 1, 29, 26}, CUT_AS_STORED},
    {{63, 1, 29, 26}, CUT_LEFT_RIGHT},
    {{94, 1, 30, 21}, CUT_TOP_BOTTOM},
    {{125, 1, 30, 21}, CUT_TOP_BOTTOM},
    {{156, 1, 30, 21}, CUT_TOP_BOTTOM},
    {{125, 1, 30, 21}, CUT_HALF_TURN},
    {{156, 1, 30, 21}, CUT_HALF_TURN},
    {{187, 1, 27, 15}, CUT_AS_STORED},
    {{189, 16, 12, 15}, CUT_AS_STORED},
    {{200, 16, 12, 15}, CUT_AS_STORED},
    {{218, 1, 10, 22}, CUT_AS_STORED},
    {{218, 1, 10, 22}, CUT_LEFT_RIGHT},
    {{249, 10, 8, 12}, CUT_AS_STORED},
    {{249, 10, 8, 21}, CUT_LEFT_RIGHT},
    {{249, 1, 15, 9}, CUT_AS_STORED},
    {{280, 1, 19, 20}, CUT_TOP_BOTTOM},
    {{311, 1, 19, 20}, CUT_TOP_BOTTOM},
    {{342, 1, 19, 20}, CUT_TOP_BOTTOM},
    {{311, 1, 19, 20}, CUT_HALF_TURN},
    {{342, 1, 19, 20}, CUT_HALF_TURN},
};
static_assert(std::size(small_enemy_cuts) == S_ESCORT_BANK_HARD_MIRRORED + 1);

// "gfx//l_enemy.bmp": the entries of l_enemy_rles.
enum LargeEnemySprite : int32_t {
    L_PINWHEEL,
    L_SCATTER_GUNSHIP,
    L_TWIN_GUNSHIP,
    // Three frames each, closed to open.
    L_POD_OPENING,
    L_BIG_POD_OPENING = L_POD_OPENING + 3,
    L_CROSSFIRE_HUB = L_BIG_POD_OPENING + 3,
    L_CROSSFIRE_ARM,
    L_CROSSFIRE_ARM_LEFT_RIGHT,
    L_CROSSFIRE_ARM_TOP_BOTTOM,
    L_CROSSFIRE_ARM_HALF_TURN,
    L_HEAVY_GUNSHIP_HUB,
    L_HEAVY_GUNSHIP_UPPER_LIMB,
    L_HEAVY_GUNSHIP_UPPER_LIMB_MIRRORED,
    L_HEAVY_GUNSHIP_LOWER_LIMB,
    L_HEAVY_GUNSHIP_LOWER_LIMB_MIRRORED,
    L_BEAMER_BODY,
    L_BEAMER_PRONG,
    L_BEAMER_PRONG_LEFT_RIGHT,
    L_BEAMER_PRONG_TOP_BOTTOM,
    L_BEAMER_PRONG_HALF_TURN,
    L_CORE_BOSS_BODY,
    // Named for where the core boss shows them. The lower pod's cell as
    // stored, the upper one's turned over; each pod shows mirrored on the
    // other side.
    L_CORE_TURRET_LOWER_LEFT,
    L_CORE_TURRET_UPPER_LEFT,
    L_CORE_TURRET_UPPER_RIGHT,
    L_CORE_TURRET_LOWER_RIGHT,
    L_FLAPPER_GUNNER_SIDE,
    L_FLAPPER_GUNNER_SIDE_MIRRORED,
    L_ORBIT_BOSS_HALF,
    L_ORBIT_BOSS_HALF_MIRRORED,
    L_CARRIER_BOSS,
};

constexpr SheetCut large_enemy_cuts[] = {
    {{1, 1, 87, 64}, CUT_AS_STORED},
    {{102, 1, 109, 74}, CUT_AS_STORED},
    {{212, 1, 89, 69}, CUT_AS_STORED},
    {{313, 1, 47, 42}, CUT_AS_STORED},
    {{362, 1, 47, 42}, CUT_AS_STORED},
    {{411, 1, 47, 42}, CUT_AS_STORED},
    {{313, 44, 47, 44}, CUT_AS_STORED},
    {{362, 44, 47, 44}, CUT_AS_STORED},
    {{411, 44, 47, 44}, CUT_AS_STORED},
    {{498, 1, 45, 45}, CUT_AS_STORED},
    {{498, 65, 35, 32}, CUT_AS_STORED},
    {{498, 65, 35, 32}, CUT_LEFT_RIGHT},
    {{498, 65, 35, 32}, CUT_TOP_BOTTOM},
    {{498, 65, 35, 32}, CUT_HALF_TURN},
    {{546, 1, 27, 27}, CUT_AS_STORED},
    {{546, 29, 30, 30}, CUT_AS_STORED},
    {{546, 29, 30, 30}, CUT_LEFT_RIGHT},
    {{546, 60, 27, 27}, CUT_AS_STORED},
    {{546, 60, 27, 27}, CUT_LEFT_RIGHT},
    {{577, 1, 69, 67}, CUT_AS_STORED},
    {{647, 1, 22, 53}, CUT_AS_STORED},
    {{647, 1, 22, 53}, CUT_LEFT_RIGHT},
    {{647, 1, 22, 53}, CUT_TOP_BOTTOM},
    {{647, 1, 22, 53}, CUT_HALF_TURN},
    {{670, 1, 95, 93}, CUT_AS_STORED},
    {{767, 1, 22, 71}, CUT_AS_STORED},
    {{790, 1, 22, 71}, CUT_HALF_TURN},
    {{790, 1, 22, 71}, CUT_TOP_BOTTOM},
    {{767, 1, 22, 71}, CUT_LEFT_RIGHT},
    {{816, 3, 20, 45}, CUT_AS_STORED},
    {{816, 3, 20, 45}, CUT_LEFT_RIGHT},
    {{859, 9, 31, 71}, CUT_AS_STORED},
    {{859, 9, 31, 71}, CUT_LEFT_RIGHT},
    {{915, 8, 149, 62}, CUT_AS_STORED},
};
static_assert(std::size(large_enemy_cuts) == L_CARRIER_BOSS + 1);

// "gfx//player.bmp": each ship is a row of a level frame and five banking
// frames, one pitch apart; the game also cuts the banking frames mirrored
// for banks the other way.
constexpr int SHIP_FRAME_PITCH = 31;
constexpr int SHIP_BANK_FRAMES = 5;

struct ShipRow {
    int first_entry;  // of player_rles
    SheetCell level_frame;
};

constexpr ShipRow ship_rows[] = {
    {0, {1, 1, 21, 13}},    // small ship
    {21, {1, 32, 29, 25}},  // large ship
};

// Frame n of a ship row: 0 level, 1 to 5 banking ever harder.
constexpr SheetCell ship_frame_cell(const ShipRow& row, int n)
{
    const SheetCell& level = row.level_frame;
    return {level.x + SHIP_FRAME_PITCH * n, level.y, level.w, level.h};
}

// "gfx//platform.bmp": twelve drawn tile pieces in a row for each
// playfield; the game cuts 21 tiles from each row, some pieces mirrored.
constexpr int PLATFORM_TILE_SIZE = 55;
constexpr int PLATFORM_CELL_PITCH = 56;

// By the arms a piece shows as stored.
enum PlatformPiece : int32_t {
    PIECE_ACROSS,
    PIECE_DOWN,
    PIECE_ACROSS_COLLARED,
    PIECE_DOWN_COLLARED,
    PIECE_ACROSS_COLLAR_WEST,
    PIECE_DOWN_COLLAR_DOWN,
    PIECE_CORNER_WEST_UP,
    PIECE_TEE_EAST_DOWN_UP,
    PIECE_TEE_WEST_EAST_UP,
    PIECE_CROSS,
    PIECE_END_WEST,
    PIECE_END_UP,
};

constexpr SheetCell platform_piece_cell(PlatformPiece piece, int side)
{
    return {PLATFORM_CELL_PITCH * piece + 1, PLATFORM_CELL_PITCH * side + 1, PLATFORM_TILE_SIZE, PLATFORM_TILE_SIZE};
}

struct PlatformTileCut {
    PlatformPiece piece;
    CutMirror mirror;
};

// The auto-tiling pieces in the order the tile map numbers them.
constexpr PlatformTileCut platform_tile_cuts[] = {
    {PIECE_ACROSS, CUT_AS_STORED},
    {PIECE_DOWN, CUT_AS_STORED},
    {PIECE_CORNER_WEST_UP, CUT_AS_STORED},
    {PIECE_CORNER_WEST_UP, CUT_TOP_BOTTOM},
    {PIECE_CORNER_WEST_UP, CUT_LEFT_RIGHT},
    {PIECE_CORNER_WEST_UP, CUT_HALF_TURN},
    {PIECE_ACROSS_COLLARED, CUT_AS_STORED},
    {PIECE_ACROSS_COLLAR_WEST, CUT_AS_STORED},
    {PIECE_ACROSS_COLLAR_WEST, CUT_LEFT_RIGHT},
    {PIECE_DOWN_COLLARED, CUT_AS_STORED},
    {PIECE_DOWN_COLLAR_DOWN, CUT_AS_STORED},
    {PIECE_DOWN_COLLAR_DOWN, CUT_TOP_BOTTOM},
    {PIECE_TEE_EAST_DOWN_UP, CUT_AS_STORED},
    {PIECE_TEE_EAST_DOWN_UP, CUT_LEFT_RIGHT},
    {PIECE_TEE_WEST_EAST_UP, CUT_AS_STORED},
    {PIECE_TEE_WEST_EAST_UP, CUT_TOP_BOTTOM},
    {PIECE_END_WEST, CUT_AS_STORED},
    {PIECE_END_WEST, CUT_LEFT_RIGHT},
    {PIECE_END_UP, CUT_AS_STORED},
    {PIECE_END_UP, CUT_TOP_BOTTOM},
    {PIECE_CROSS, CUT_AS_STORED},
};

// "gfx//little.bmp": the player's shots and engine flames, in shade
// markers.
constexpr SheetCell thin_shot_cells[] = {{1, 1, 7, 38}, {32, 1, 7, 38}};
// Four frames of the heavy shot.
constexpr SheetCell heavy_shot_cells[] = {{63, 1, 11, 47}, {126, 1, 11, 47}, {138, 1, 11, 47}, {150, 1, 11, 47}};
constexpr SheetCell engine_flame_cells[] = {{94, 1, 5, 15}, {100, 1, 5, 15}, {106, 1, 5, 15}, {112, 1, 5, 15}};
// The angled shot, turned by the game into its other directions.
constexpr SheetCell angled_shot_cell{118, 1, 7, 28};
// The corner of the sheet that holds every heavy shot frame: the game
// recolours copies of it.
constexpr SheetCell shot_area{0, 0, 161, 63};

// "gfx//explodes.bmp": sparks of growing size, the first frames of every
// explosion; square cells along the top row.
constexpr SheetCell spark_cells[] = {{1, 1, 3, 3}, {21, 1, 5, 5}, {41, 1, 8, 8}, {61, 1, 10, 10}, {81, 1, 11, 11}};
// The part of the sheet that holds every spark: the game recolours copies
// of it.
constexpr SheetCell spark_area{0, 0, 106, 21};

// "gfx//small.bmp": the spinner the game turns in 128 steps.
constexpr SheetCell small_spin_cell{31, 1, 14, 14};
