// The platform structure of stage 1: girder runs, the pieces that join
// each cell to its occupied neighbours across the wrap, a new structure per
// game from the random sequence, and the tile layer's slide down the map.
#include "core/tile_map.h"

#include "platform_pieces.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int CLASS_NONE = -1;

class TileMap : public testing::Test {
protected:
    void SetUp() override { clear_tile_map(); }

    static void occupy(int column, int row) { tile_map[column][row] = OCCUPIED_TILE; }

    static std::vector<int> row_of(int row)
    {
        std::vector<int> cells;
        for (int column = 0; column < TILE_COLUMNS; column++)
            cells.push_back(tile_map[column][row]);
        return cells;
    }

    static bool generated_maps_equal(unsigned seed_a, unsigned seed_b)
    {
        int first[TILE_COLUMNS][TILE_ROWS];
        srand(seed_a);
        generate_tile_map();
        std::memcpy(first, tile_map, sizeof first);
        srand(seed_b);
        generate_tile_map();
        return std::memcmp(first, tile_map, sizeof first) == 0;
    }
};

TEST_F(TileMap, ARunFillsFromTheSmallerColumnUpToTheLarger)
{
    struct Run {
        int end_column, start_column;
        std::vector<int> occupied;
    };
    const Run runs[] = {
        {7, 2, {2, 3, 4, 5, 6}}, // a spine stepping right leaves its new column to the spine itself
        {2, 7, {2, 3, 4, 5, 6}},
        {4, 4, {}},
        {5, -1, {0, 1, 2, 3, 4}}, // a spine that was absent grows in from the left edge
        {0, 8, {0, 1, 2, 3, 4, 5, 6, 7}},
        {12, 6, {6, 7}},
    };
    for (const Run& run : runs) {
        clear_tile_map();
        fill_tile_run(run.end_column, 40, run.start_column);
        std::vector<int> expected(TILE_COLUMNS, EMPTY_TILE);
        for (int column : run.occupied)
            expected[column] = OCCUPIED_TILE;
        EXPECT_EQ(row_of(40), expected) << "run " << run.end_column << " from " << run.start_column;
        EXPECT_EQ(row_of(39), std::vector<int>(TILE_COLUMNS, EMPTY_TILE));
    }
}

TEST_F(TileMap, StraightRunsEndInCapsAndJoinTheirMiddles)
{
    struct Straight {
        int length;
        std::vector<int> pieces; // from the west, or from the lowest row
    };
    const Straight vertical[] = {
        {1, {EMPTY_TILE}}, {2, {18, 19}}, {3, {18, 9, 19}}, {4, {18, 10, 11, 19}}, {5, {18, 10, 1, 11, 19}},
    };
    const Straight horizontal[] = {
        {2, {17, 16}}, {3, {17, 6, 16}}, {4, {17, 7, 8, 16}}, {5, {17, 7, 0, 8, 16}},
    };
    for (const Straight& run : vertical) {
        clear_tile_map();
        for (int i = 0; i < run.length; i++)
            occupy(4, 100 + i);
        shape_tiles(0, TILE_ROWS);
        for (int i = 0; i < run.length; i++)
            EXPECT_EQ(tile_map[4][100 + i], run.pieces[i]) << "vertical run of " << run.length << ", cell " << i;
    }
    for (const Straight& run : horizontal) {
        clear_tile_map();
        for (int i = 0; i < run.length; i++)
            occupy(2 + i, 100);
        shape_tiles(0, TILE_ROWS);
        for (int i = 0; i < run.length; i++)
            EXPECT_EQ(tile_map[2 + i][100], run.pieces[i]) << "horizontal run of " << run.length << ", cell " << i;
    }
}

TEST_F(TileMap, NeighboursAreFoundAcrossTheWrap)
{
    occupy(0, 50);
    occupy(TILE_COLUMNS - 1, 50);
    occupy(3, 0);
    occupy(3, TILE_ROWS - 1);
    shape_tiles(0, TILE_ROWS);
    EXPECT_EQ(tile_map[0][50], 16) << "column 0 joins column 8 to its west";
    EXPECT_EQ(tile_map[TILE_COLUMNS - 1][50], 17) << "column 8 joins column 0 to its east";
    EXPECT_EQ(tile_map[3][TILE_ROWS - 1], 18) << "row 299 joins row 0 above it";
    EXPECT_EQ(tile_map[3][0], 19) << "row 0 joins row 299 below it";
}

TEST_F(TileMap, ReadsWrapEveryWay)
{
    tile_map[0][0] = 4;
    tile_map[TILE_COLUMNS - 1][TILE_ROWS - 1] = 9;
    EXPECT_EQ(tile_at(TILE_COLUMNS, TILE_ROWS), 4);
    EXPECT_EQ(tile_at(-1, -1), 9);
    EXPECT_EQ(tile_at(TILE_COLUMNS - 1, -1), 9);
    EXPECT_EQ(tile_at(0, TILE_ROWS), 4);
}

// Seed 1 puts spine A in column 3, where it stays for these rows; row 3
// brings spine B in at column 5, growing in from the left edge. The cells
// drawn, column 0 on the left:
//   row 5  ...#.##..   spines 3 and 5, a stray in 6
//   row 4  ...###...   spines 3 and 5, strays in 3 and 4
//   row 3  ######...   spine B's run 0-4, spines 3 and 5
//   row 2  ...##....   spine A, a stray in 4
//   row 1  #..#.....   spine A, a stray in 0
//   row 0  ...#...#.   spine A, a stray in 7
TEST_F(TileMap, SeedOneBuildsAKnownStretch)
{
    srand(1);
    generate_tile_map();
    constexpr int E = EMPTY_TILE;
    EXPECT_EQ(row_of(4), (std::vector<int>{E, E, E, 12, 15, 13, E, E, E}));
    EXPECT_EQ(row_of(3), (std::vector<int>{17, 7, 8, 20, 20, 2, E, E, E}));
    EXPECT_EQ(row_of(2), (std::vector<int>{E, E, E, 12, 2, E, E, E, E}));
    // The stray in column 0 has no neighbour and vanishes; the spine
    // continues a straight from row 0.
    EXPECT_EQ(row_of(1), (std::vector<int>{E, E, E, 11, E, E, E, E, E}));
}

TEST_F(TileMap, EveryPieceJoinsExactlyItsOccupiedNeighbours)
{
    for (unsigned seed : {1u, 2u, 99u, 12345u}) {
        srand(seed);
        generate_tile_map();
        for (int column = 0; column < TILE_COLUMNS; column++)
            for (int row = 0; row < TILE_ROWS; row++) {
                const int piece = tile_map[column][row];
                if (piece == EMPTY_TILE)
                    continue;
                ASSERT_GE(piece, 0);
                ASSERT_LT(piece, PLATFORM_TILE_COUNT);
                const bool neighbours[PIECE_EDGE_COUNT] = {
                    tile_at(column - 1, row) != EMPTY_TILE, tile_at(column + 1, row) != EMPTY_TILE,
                    tile_at(column, row - 1) != EMPTY_TILE, tile_at(column, row + 1) != EMPTY_TILE,
                };
                for (int edge = 0; edge < PIECE_EDGE_COUNT; edge++)
                    EXPECT_EQ(piece_joins[piece][edge], neighbours[edge])
                        << "seed " << seed << " cell " << column << "," << row << " piece " << piece << " edge "
                        << edge;
            }
    }
}

// Straights come in four forms: alone, continuing a straight ahead (east or
// above), continuing one behind (west or below), or between two.
int straight_form(int piece, const int (&forms)[4])
{
    for (int form = 0; form < 4; form++)
        if (forms[form] == piece)
            return form;
    return CLASS_NONE;
}

TEST_F(TileMap, StraightsKnowWhichStraightNeighboursTheyContinue)
{
    const int horizontal[4] = {6, 7, 8, 0};
    const int vertical[4] = {9, 10, 11, 1};
    for (unsigned seed : {1u, 2u, 99u, 12345u}) {
        srand(seed);
        generate_tile_map();
        for (int column = 0; column < TILE_COLUMNS; column++)
            for (int row = 0; row < TILE_ROWS; row++) {
                const int piece = tile_map[column][row];
                if (const int form = straight_form(piece, horizontal); form != CLASS_NONE) {
                    const bool ahead = straight_form(tile_at(column + 1, row), horizontal) != CLASS_NONE;
                    const bool behind = straight_form(tile_at(column - 1, row), horizontal) != CLASS_NONE;
                    EXPECT_EQ(form, ahead + 2 * behind) << "seed " << seed << " cell " << column << "," << row;
                }
                if (const int form = straight_form(piece, vertical); form != CLASS_NONE) {
                    const bool ahead = straight_form(tile_at(column, row + 1), vertical) != CLASS_NONE;
                    const bool behind = straight_form(tile_at(column, row - 1), vertical) != CLASS_NONE;
                    EXPECT_EQ(form, ahead + 2 * behind) << "seed " << seed << " cell " << column << "," << row;
                }
            }
    }
}

TEST_F(TileMap, TheSameSeedBuildsTheSameStructureAndStartsItsScrollAtTheTop)
{
    tile_row = 123;
    tile_offset = 40;
    EXPECT_TRUE(generated_maps_equal(7, 7));
    EXPECT_EQ(tile_row, 0);
    EXPECT_EQ(tile_offset, 0);
    EXPECT_FALSE(generated_maps_equal(7, 8));
}

TEST_F(TileMap, TheLayerSlidesFourPixelsATickAndARowEvery55)
{
    struct Step {
        int row, offset;
        int next_row, next_offset;
    };
    const Step steps[] = {
        {0, 0, 0, 4},     {0, 50, 0, 54},   {0, 51, 1, 0},   {0, 54, 1, 3},
        {299, 52, 300, 1}, // row 300 shows as row 0 and is not wrapped yet
        {300, 51, 1, 0},  {300, 10, 300, 14},
    };
    for (const Step& step : steps) {
        tile_row = step.row;
        tile_offset = step.offset;
        advance_tiles();
        EXPECT_EQ(tile_row, step.next_row) << "from " << step.row << "," << step.offset;
        EXPECT_EQ(tile_offset, step.next_offset) << "from " << step.row << "," << step.offset;
    }
}

TEST_F(TileMap, ItsTableEntryCountsAndClearsTheOccupiedCells)
{
    EXPECT_EQ(tile_map_table.live(), 0);
    tile_map[2][5] = 0;
    tile_map[8][299] = 20;
    EXPECT_EQ(tile_map_table.live(), 2);
    EXPECT_EQ(tile_map_table.records.bytes.size(), sizeof tile_map);
    tile_map_table.clear();
    EXPECT_EQ(tile_map_table.live(), 0);
    EXPECT_EQ(tile_map[2][5], EMPTY_TILE);
}

} // namespace
