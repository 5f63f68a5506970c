// The backdrops: stage 1's picture scrolling down a pixel every second tick
// through its doubled rows, stage 2's two swaying lattices, and what the
// stage start and the stage transition reset or keep.
#include "display/backdrop_drawing.h"
#include "display/backdrop_scroll.h"
#include "display/stage_backdrop.h"

#include "bitmap_fixture.h"
#include "core/angles.h"
#include "core/game_state.h"
#include "core/tile_map.h"
#include "display_fixture.h"
#include "game/game_tick.h"
#include "game/new_game.h"
#include "sprites/sprite_sets.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class Backdrop : public testing::Test {
protected:
    void SetUp() override
    {
        init_trig_tables();
        fresh_display();
        game.stage = 1;
        game.tick_count = 0;
        background_scroll = 0;
        small_grid_scroll = 0;
        large_grid_sway = 0;
        small_grid_sway = 0;
    }
};

TEST_F(Backdrop, StageOnePictureMovesDownAPixelEverySecondTickAndWraps)
{
    struct Step {
        int scroll;
        int tick_count;
        int next;
    };
    const Step steps[] = {
        {0, 0, 479}, {0, 1, 480}, // the first step of a stage, by the tick's parity
        {480, 2, 479}, {480, 3, 480}, {240, 4, 239}, {240, 5, 240},
        {1, 6, 480}, // row 480 starts the lower copy, the same picture as row 0
        {1, 7, 1},
    };
    for (const Step& step : steps) {
        background_scroll = step.scroll;
        game.tick_count = static_cast<uint8_t>(step.tick_count);
        scroll_background();
        EXPECT_EQ(background_scroll, step.next) << "from " << step.scroll << " on tick " << step.tick_count;
    }
}

TEST_F(Backdrop, StageTwoLatticesScrollAtTheirOwnPaceAndSway)
{
    game.stage = 2;
    struct Step {
        int large, small;
        int next_large, next_small;
    };
    const Step steps[] = {{0, 0, 3, 1}, {56, 23, 59, 24}, {57, 24, 0, 0}, {59, 10, 2, 11}};
    for (const Step& step : steps) {
        background_scroll = step.large;
        small_grid_scroll = step.small;
        scroll_background();
        EXPECT_EQ(background_scroll, step.next_large) << "large from " << step.large;
        EXPECT_EQ(small_grid_scroll, step.next_small) << "small from " << step.small;
    }

    struct Sway {
        int tick_count;
        int large, small;
    };
    // A quarter turn of the large sway takes 32 ticks, of the small one 64;
    // both are whole pixels truncated towards 0.
    const Sway sways[] = {{0, 5, 3}, {32, 0, 2}, {64, -5, 0}, {128, 5, -3}, {192, -5, 0}, {255, 4, 2}};
    for (const Sway& sway : sways) {
        game.tick_count = static_cast<uint8_t>(sway.tick_count);
        scroll_background();
        EXPECT_EQ(large_grid_sway, sway.large) << "tick " << sway.tick_count;
        EXPECT_EQ(small_grid_sway, sway.small) << "tick " << sway.tick_count;
    }
}

TEST_F(Backdrop, OtherStagesDoNotScroll)
{
    game.stage = 3;
    background_scroll = 17;
    small_grid_scroll = 4;
    scroll_background();
    EXPECT_EQ(background_scroll, 17);
    EXPECT_EQ(small_grid_scroll, 4);
}

// Each backdrop row marked with its own colours, so a copied row tells
// where it came from.
OwnedBitmap striped_backdrop(int colour_shift)
{
    OwnedBitmap backdrop = blank_bitmap(UNDERLAY_WIDTH, UNDERLAY_HEIGHT);
    for (int y = 0; y < UNDERLAY_HEIGHT; y++)
        for (int x = 0; x < UNDERLAY_WIDTH; x++)
            putpixel(backdrop.get(), x, y, (y + x / 40 + colour_shift) % 256);
    return backdrop;
}

TEST_F(Backdrop, StageOneCopiesEachPlayfieldsPictureFromTheScrolledRow)
{
    const OwnedBitmap left = striped_backdrop(0);
    const OwnedBitmap right = striped_backdrop(100);
    BITMAP* const prepared[] = {left_underlay, right_underlay};
    left_underlay = left.get();
    right_underlay = right.get();
    for (int scroll : {1, 300, 480}) {
        background_scroll = scroll;
        draw_background();
        for (int y : {0, 201, 479})
            for (int x : {0, 160, 319}) {
                EXPECT_EQ(getpixel(display[0], x, y), getpixel(left.get(), x, scroll + y))
                    << "scroll " << scroll << " at " << x << "," << y;
                EXPECT_EQ(getpixel(display[1], x, y), getpixel(right.get(), x, scroll + y))
                    << "scroll " << scroll << " at " << x << "," << y;
            }
    }
    left_underlay = prepared[0];
    right_underlay = prepared[1];
}

struct Probe {
    int x, y;
    int left, right; // the colour in each playfield
};

void expect_probes(const Probe* probes, int count, const char* what)
{
    for (int i = 0; i < count; i++) {
        const Probe& p = probes[i];
        EXPECT_EQ(getpixel(display[0], p.x, p.y), p.left) << what << " left at " << p.x << "," << p.y;
        EXPECT_EQ(getpixel(display[1], p.x, p.y), p.right) << what << " right at " << p.x << "," << p.y;
    }
}

TEST_F(Backdrop, StageTwoDrawsTheLargeLatticeOverTheSmallOne)
{
    game.stage = 2;
    draw_background();
    const Probe unmoved[] = {
        {5, 5, 2, 5},                                 // ground
        {15, 5, 3, 6},   {14, 5, 1, 1},  {16, 5, 1, 1}, // small lattice, vertical line
        {5, 25, 3, 6},   {5, 24, 1, 1},  {5, 26, 1, 1}, // small lattice, horizontal line
        {15, 25, 3, 6},                               // centres cross unbroken
        {35, 5, 4, 7},   {34, 5, 1, 1},  {36, 5, 1, 1}, // large lattice, vertical line
        {5, 60, 4, 7},   {5, 59, 1, 1},  {5, 61, 1, 1}, // large lattice, horizontal line
        {15, 60, 4, 7},  {35, 25, 4, 7},              // the large lattice lies on top
        {34, 25, 1, 1},                               // its edges too
        {315, 475, 3, 6}, {275, 420, 4, 7},           // the last lines of each
    };
    expect_probes(unmoved, std::size(unmoved), "unmoved");

    small_grid_sway = 3;
    small_grid_scroll = 10;
    large_grid_sway = -5;
    background_scroll = 30;
    draw_background();
    const Probe moved[] = {
        {15, 5, 2, 5}, {35, 5, 2, 5}, // where the lines were
        {18, 5, 3, 6}, {5, 10, 3, 6}, {30, 5, 4, 7}, {5, 30, 4, 7},
    };
    expect_probes(moved, std::size(moved), "moved");
}

// The lattices line by line, each line drawn down or across the whole
// playfield in the order the backdrop promises: every edge of the small
// lattice, its centres, then the large lattice the same way.
void draw_lattices_line_by_line(BITMAP* target, int side)
{
    struct Lines {
        int pitch, columns, rows, first_column_x, centre[2], sway, scroll;
    };
    const Lines lattices[] = {
        {25, 13, 20, 15, {3, 6}, small_grid_sway, small_grid_scroll},
        {60, 5, 8, 35, {4, 7}, large_grid_sway, background_scroll},
    };
    constexpr int GROUND[] = {2, 5};
    constexpr int EDGE = 1;
    rectfill(target, 0, 0, 319, 479, GROUND[side]);
    for (const Lines& l : lattices) {
        for (int i = 0; i < l.columns; i++)
            for (int dx : {1, -1})
                vline(target, l.pitch * i + l.sway + l.first_column_x + dx, 0, 480, EDGE);
        for (int i = 0; i < l.rows; i++)
            for (int dy : {-1, 1})
                hline(target, 0, l.pitch * i + l.scroll + dy, 320, EDGE);
        for (int i = 0; i < l.columns; i++)
            vline(target, l.pitch * i + l.sway + l.first_column_x, 0, 480, l.centre[side]);
        for (int i = 0; i < l.rows; i++)
            hline(target, 0, l.pitch * i + l.scroll, 320, l.centre[side]);
    }
}

TEST_F(Backdrop, StageTwoIsPixelForPixelItsLinesDrawnOneByOne)
{
    game.stage = 2;
    BITMAP* expected = create_bitmap_ex(8, 320, 480);
    int differing_frames = 0;
    // Every scroll of both lattices, with the sways going through all
    // their places on the way.
    for (int large = 0; large < 60; large++)
        for (int small = 0; small < SMALL_GRID_PITCH; small++) {
            background_scroll = large;
            small_grid_scroll = small;
            large_grid_sway = (large + small) % (2 * LARGE_SWAY_PIXELS + 1) - LARGE_SWAY_PIXELS;
            small_grid_sway = (large * 3 + small) % (2 * SMALL_SWAY_PIXELS + 1) - SMALL_SWAY_PIXELS;
            draw_background();
            for (int side = 0; side < 2; side++) {
                draw_lattices_line_by_line(expected, side);
                bool same = true;
                for (int y = 0; y < 480 && same; y++)
                    same = std::memcmp(display[side]->line[y], expected->line[y], 320) == 0;
                if (!same && differing_frames++ < 3)
                    ADD_FAILURE() << "side " << side << ", large lattice at " << large << " sway "
                                  << large_grid_sway << ", small at " << small << " sway " << small_grid_sway;
            }
        }
    EXPECT_EQ(differing_frames, 0);
    destroy_bitmap(expected);
}

class StageStart : public Backdrop {
protected:
    void SetUp() override
    {
        Backdrop::SetUp();
        set_config_file("/dev/null");
        new_game();
    }
    void TearDown() override { set_config_file(""); }
};

TEST_F(StageStart, ANewGameBuildsTheStructureAndStartsBothScrollsAtTheTop)
{
    EXPECT_EQ(background_scroll, 0);
    EXPECT_EQ(tile_row, 0);
    EXPECT_EQ(tile_offset, 0);
    EXPECT_GT(tile_map_table.live(), 0);
    game.tick_count = 7;
    game_tick();
    EXPECT_EQ(background_scroll, 479);
    EXPECT_EQ(tile_offset, 4);
}

TEST_F(StageStart, TheStageTransitionRestartsTheBackdropButKeepsTheStructure)
{
    int structure[TILE_COLUMNS][TILE_ROWS];
    std::memcpy(structure, tile_map, sizeof structure);
    tile_row = 120;
    tile_offset = 20;
    background_scroll = 300;
    small_grid_scroll = 11;
    game.stage_complete_timer = 2;
    ASSERT_TRUE(game_tick().stage_transition);
    EXPECT_EQ(game.stage, 2);
    EXPECT_EQ(background_scroll, 0);
    EXPECT_EQ(small_grid_scroll, 11) << "the small lattice carries on";
    EXPECT_EQ(tile_row, 120);
    EXPECT_EQ(tile_offset, 24) << "the tiles moved on the transition tick too";
    EXPECT_EQ(std::memcmp(structure, tile_map, sizeof structure), 0);

    game_tick();
    EXPECT_EQ(background_scroll, 3);
    EXPECT_EQ(small_grid_scroll, 12);
}

} // namespace
