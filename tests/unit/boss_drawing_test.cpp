// Boss pictures: each boss composed of its parts where its record puts
// them: the carrier's turrets and flickering engines, the core boss's
// unfolding turrets, glows and core, the orbit boss's satellites in both
// playfields, the swap boss's breathing discs; and what of them can hurt.
#include "core/angles.h"
#include "core/game_state.h"
#include "display/enemy_drawing.h"
#include "display/hazard_contact.h"
#include "display_fixture.h"
#include "enemies/boss_state.h"
#include "enemies/enemies.h"
#include "sprite_test_support.h"
#include "sprites/sprite_sets.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

constexpr int CX = 160;
constexpr int CY = 240;
constexpr int EMPTY_SPACE = 1;

// A rectangle relative to the boss's centre, edges included.
struct Box {
    int left, top, right, bottom;
};

class BossDrawing : public testing::Test {
protected:
    void SetUp() override
    {
        init_trig_tables();
        prepare_sprite_sets_once();
        fresh_display();
        clear_to_color(display_whole, EMPTY_SPACE);
        clear_enemies();
        boss = BossState{};
        srand(17);
    }

    void TearDown() override { boss = BossState{}; }

    static Enemy& place(int side, EnemyTypeId type)
    {
        const int slot = create_enemy(side, type, CX * 1000, CY * 1000, 256, 0, 0);
        boss.boss_active = 1;
        boss.side = side;
        boss.other_side = 1 - side;
        boss.slot[0] = slot;
        Enemy& e = enemies[side][slot];
        e.angle = 0;
        e.aux1 = 0;
        e.aux2 = 0;
        return e;
    }

    static void draw(int side) { draw_enemy(side, boss.slot[0]); }

    static int pixel(int side, int dx, int dy) { return getpixel(display[side], CX + dx, CY + dy); }

    // The share of a sprite's pixels that show in its own colours with its
    // top-left corner at (dx, dy) from the centre.
    static double shown_share(int side, const RLE_SPRITE* sprite, int dx, int dy)
    {
        BITMAP* alone = render_sprite(sprite);
        int opaque = 0;
        int shown = 0;
        for (int y = 0; y < alone->h; y++)
            for (int x = 0; x < alone->w; x++) {
                const int colour = getpixel(alone, x, y);
                if (colour == 0)
                    continue;
                opaque++;
                shown += getpixel(display[side], CX + dx + x, CY + dy + y) == colour;
            }
        destroy_bitmap(alone);
        return opaque == 0 ? 0.0 : static_cast<double>(shown) / opaque;
    }

    // Every hazard pixel of the playfield lies in one of the boxes.
    static void expect_hazards_only_in(int side, const std::vector<Box>& boxes)
    {
        for (int y = 0; y < PLAYFIELD_HEIGHT; y++)
            for (int x = 0; x < PLAYFIELD_WIDTH; x++) {
                if (!hazard_pixel(side, x, y))
                    continue;
                bool inside = false;
                for (const Box& b : boxes)
                    inside = inside || (x - CX >= b.left && x - CX <= b.right && y - CY >= b.top && y - CY <= b.bottom);
                EXPECT_TRUE(inside) << "hazard at " << x - CX << ", " << y - CY;
            }
    }

    // A copy of one playfield; the caller destroys it.
    static BITMAP* copy_of(int side)
    {
        BITMAP* copy = create_bitmap(PLAYFIELD_WIDTH, PLAYFIELD_HEIGHT);
        blit(display[side], copy, 0, 0, 0, 0, PLAYFIELD_WIDTH, PLAYFIELD_HEIGHT);
        return copy;
    }

    static bool untouched(int side)
    {
        for (int y = 0; y < PLAYFIELD_HEIGHT; y++)
            for (int x = 0; x < PLAYFIELD_WIDTH; x++)
                if (getpixel(display[side], x, y) != EMPTY_SPACE)
                    return false;
        return true;
    }
};

// Around a glow centre: the largest explosion frame k = 9 spans this far.
Box glow_box(int gx, int gy, int gx_far, int gy_far)
{
    constexpr int HALF = 160 * 7 / 100 + 3;
    return {std::min(gx, gx_far) - HALF, std::min(gy, gy_far) - HALF, std::max(gx, gx_far) + HALF,
            std::max(gy, gy_far) + HALF};
}

TEST_F(BossDrawing, TheCarriersTurretsAimAndOnlyItsEnginesHurt)
{
    place(0, BOSS_CARRIER);
    boss.aim_left = 0;
    boss.aim_right = 512;
    boss.spin_angle = 0;
    draw(0);
    EXPECT_GE(shown_share(0, l_enemy_rles[33], -74, -11), 0.8);
    // Side turrets with their barrels 3 pixels along their aim, the centre
    // one with three barrels a third of a turn apart.
    EXPECT_EQ(pixel(0, -39, 20), 11);
    EXPECT_EQ(pixel(0, -36, 20), 10);
    EXPECT_EQ(pixel(0, 39, 20), 11);
    EXPECT_EQ(pixel(0, 36, 20), 10);
    EXPECT_EQ(pixel(0, 0, 28), 11);
    EXPECT_EQ(pixel(0, 5, 28), 10);
    EXPECT_EQ(pixel(0, angle_x(341, 5), 28 + angle_y(341, 5)), 10);
    EXPECT_EQ(pixel(0, angle_x(-341, 5), 28 + angle_y(-341, 5)), 10);
    // The engine glows jitter up to 2 pixels out and 3 down.
    expect_hazards_only_in(0, {glow_box(-38, 47, -40, 50), glow_box(38, 47, 40, 50)});
    EXPECT_TRUE(untouched(1));
}

TEST_F(BossDrawing, TheCarriersEnginesFlickerFromFrameToFrame)
{
    place(1, BOSS_CARRIER);
    draw(1);
    BITMAP* first = copy_of(1);
    bool changed = false;
    for (int frame = 0; frame < 5 && !changed; frame++) {
        clear_to_color(display_whole, EMPTY_SPACE);
        draw(1);
        BITMAP* next = copy_of(1);
        changed = !same_pixels(first, next);
        destroy_bitmap(next);
    }
    destroy_bitmap(first);
    EXPECT_TRUE(changed);
}

TEST_F(BossDrawing, TheCoreBossesTurretsSlideOutAndBob)
{
    // Unfolded to 60 each way: the lower turrets 7 pixels out and down,
    // the upper ones 3 out and 7 up; a wobble of 256 bobs them not at all,
    // one of 0 by 4 pixels.
    for (const auto& [wobble, bob] : {std::pair{256, 0}, std::pair{0, 4}}) {
        SCOPED_TRACE(wobble);
        clear_to_color(display_whole, EMPTY_SPACE);
        place(0, BOSS_CORE);
        boss.spread_x = 60;
        boss.spread_y = 60;
        boss.wobble = wobble;
        boss.turret_mode = -1;
        draw(0);
        EXPECT_GE(shown_share(0, l_enemy_rles[25], -64, -18 + bob), 0.9);
        EXPECT_GE(shown_share(0, l_enemy_rles[26], -43, -55 - bob), 0.9);
        EXPECT_GE(shown_share(0, l_enemy_rles[27], 22, -55 - bob), 0.9);
        EXPECT_GE(shown_share(0, l_enemy_rles[28], 43, -18 + bob), 0.9);
        EXPECT_GE(shown_share(0, l_enemy_rles[24], -47, -45), 0.5);
        // Unlit turrets: nothing of it hurts.
        expect_hazards_only_in(0, {});
    }
}

TEST_F(BossDrawing, TheCoreBossesCoreSpinsUntilItsDeathBegins)
{
    Enemy& e = place(1, BOSS_CORE);
    e.angle = 0;
    draw(1);
    EXPECT_EQ(pixel(1, 0, 13), 14);
    EXPECT_EQ(pixel(1, 9, 13), 13);
    clear_to_color(display_whole, EMPTY_SPACE);
    boss.core_blast_timer = 5;
    draw(1);
    EXPECT_NE(pixel(1, 0, 13), 14);
    EXPECT_NE(pixel(1, 9, 13), 13);
}

TEST_F(BossDrawing, TheCoreBossesTurretGlowsFadeWithTheirModesLastTicks)
{
    // With 3 ticks of the mode left the glows are frame 1 of the mode's
    // colour set, at the four turrets: the picture is the unlit one with
    // those four frames laid over it.
    place(0, BOSS_CORE);
    boss.spread_x = 60;
    boss.spread_y = 60;
    boss.wobble = 256;
    boss.turret_mode = -1;
    boss.turret_mode_timer = 3;
    srand(3);
    draw(0);
    BITMAP* unlit = copy_of(0);
    BITMAP* expected = copy_of(0);
    const TrimmedSprite& frame = explode_rle[2][1];
    for (const auto& [gx, gy] : {std::pair{-36, 47}, std::pair{36, 47}, std::pair{-51, -47}, std::pair{51, -47}})
        draw_trans_rle_sprite(expected, frame.sprite, CX + gx - frame.x, CY + gy - frame.x);
    EXPECT_FALSE(same_pixels(unlit, expected));
    destroy_bitmap(unlit);

    clear_to_color(display_whole, EMPTY_SPACE);
    boss.turret_mode = 2;
    srand(3);
    draw(0);
    BITMAP* drawn = copy_of(0);
    EXPECT_TRUE(same_pixels(expected, drawn));
    destroy_bitmap(drawn);
    destroy_bitmap(expected);
}

TEST_F(BossDrawing, TheOrbitBossesLargeSatellitesShowInTheOtherPlayfield)
{
    for (int side = 0; side < SIDE_COUNT; side++) {
        SCOPED_TRACE(side);
        clear_to_color(display_whole, EMPTY_SPACE);
        clear_enemies();
        place(side, BOSS_ORBIT);
        boss.counter = 60;
        boss.orbit_angle = 0;
        draw(side);
        // Its halves close in by (aux1 + 256) / 100 = 2 pixels.
        EXPECT_GE(shown_share(side, l_enemy_rles[31], -33, -35), 0.5);
        EXPECT_GE(shown_share(side, l_enemy_rles[32], 3, -35), 0.5);
        EXPECT_EQ(pixel(side, 0, -14), 8);

        // Satellites 100 pixels out from the gun at (x, y - 14), each with
        // a moon 14 pixels out along 341 j - orbit.
        const int across = 1 - side;
        struct Satellite {
            int angle, fill, moon;
        };
        for (const Satellite& s : {Satellite{0, 97, 161}, Satellite{341, 81, 145}, Satellite{-341, 49, 113}}) {
            const int px = angle_x(s.angle, 100);
            const int py = -14 + angle_y(s.angle, 100);
            EXPECT_EQ(pixel(across, px, py), s.fill) << s.angle;
            EXPECT_EQ(pixel(across, px + 14, py), s.moon) << s.angle;
        }
        // Nothing else of it reaches the other playfield.
        for (int y = 0; y < PLAYFIELD_HEIGHT; y++)
            for (int x = 0; x < PLAYFIELD_WIDTH; x++) {
                if (getpixel(display[across], x, y) == EMPTY_SPACE)
                    continue;
                bool near_a_satellite = false;
                for (int a : {0, 341, -341})
                    near_a_satellite = near_a_satellite
                                       || std::hypot(x - CX - angle_x(a, 100), y - CY + 14 - angle_y(a, 100)) <= 18;
                EXPECT_TRUE(near_a_satellite) << x << ", " << y;
            }
    }
}

TEST_F(BossDrawing, NothingOfTheOrbitBossShowsOnceItsBodyIsGone)
{
    place(0, BOSS_ORBIT);
    boss.counter = 60;
    clear_enemies();
    draw_enemies();
    EXPECT_TRUE(untouched(0));
    EXPECT_TRUE(untouched(1));
}

struct SwapLook {
    int size;
    int scheme;
    // Pixels right of the centre along the body's angle 0, and their
    // colours.
    std::vector<std::pair<int, int>> along;
};

TEST_F(BossDrawing, TheSwapBossesDiscsScaleWithItsOpeningInItsPatternsColours)
{
    const SwapLook looks[] = {
        // At 10 the core has radius 2; the outer discs radius 1 at 10, the
        // small ones radius 0 (just a rim pixel) at 7; the middle ring at
        // 5, the inner one at 4.
        {10, 0, {{0, 8}, {10, 11}, {7, 1}, {5, 16}, {4, 1}}},
        {10, 1, {{0, 12}, {10, 9}, {5, 11}}},
        // Fully open: core radius 20, the outer discs at 100 (radius 11)
        // under smaller ones at 97 (radius 7), the middle ring at 50 under
        // the inner one at 45.
        {100, 2, {{0, 10}, {108, 16}, {97, 12}, {60, 9}, {45, 8}, {50, 8}}},
    };
    for (const SwapLook& look : looks) {
        SCOPED_TRACE(testing::Message() << look.size << " in scheme " << look.scheme);
        clear_to_color(display_whole, EMPTY_SPACE);
        clear_enemies();
        place(1, BOSS_SWAP);
        boss.swap_size = look.size;
        boss.swap_pattern = look.scheme;
        draw(1);
        for (const auto& [dx, colour] : look.along)
            EXPECT_EQ(pixel(1, dx, 0), colour) << dx;
        expect_hazards_only_in(1, {});
        EXPECT_TRUE(untouched(0));
    }
}

} // namespace
