// The ship's shots, seekers and the capsules on screen: each drawn where it
// is and only in its own playfield, the ring at the size it has grown to,
// the capsules' emblems turning and pulsing, and none of it able to hurt
// the ship.
#include "arsenal_fixture.h"

#include "core/game_state.h"
#include "display_fixture.h"
#include "game/frame.h"
#include "game/new_game.h"
#include "display/pickup_drawing.h"
#include "display/player_bullet_drawing.h"
#include "sprite_test_support.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr int GROUND = 5;

struct Box {
    int left, right, top, bottom;
    int width() const { return right - left + 1; }
};

class ArsenalDrawing : public ArsenalTest {
protected:
    void SetUp() override
    {
        ArsenalTest::SetUp();
        prepare_sprite_sets_once();
        fresh_display();
        lay_ground();
        game.tick_count = 0;
    }

    // A base-colour ground for the tint map to work on.
    static void lay_ground() { rectfill(display_whole, 0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1, GROUND); }

    static bool changed(int side, int x, int y) { return getpixel(display[side], x, y) != GROUND; }

    // The bounds of everything drawn in a playfield, if anything was.
    static std::optional<Box> drawn(int side)
    {
        std::optional<Box> box;
        for (int y = 0; y < PLAYFIELD_HEIGHT; y++)
            for (int x = 0; x < PLAYFIELD_WIDTH; x++) {
                if (!changed(side, x, y))
                    continue;
                if (!box)
                    box = Box{x, x, y, y};
                box->left = std::min(box->left, x);
                box->right = std::max(box->right, x);
                box->top = std::min(box->top, y);
                box->bottom = std::max(box->bottom, y);
            }
        return box;
    }

    // Drawn, and all of it within `reach` pixels of (x, y) on both axes.
    static void expect_drawn_near(int side, int x, int y, int reach)
    {
        const std::optional<Box> box = drawn(side);
        ASSERT_TRUE(box.has_value());
        EXPECT_GE(box->left, x - reach);
        EXPECT_LE(box->right, x + reach);
        EXPECT_GE(box->top, y - reach);
        EXPECT_LE(box->bottom, y + reach);
        EXPECT_FALSE(drawn(1 - side).has_value());
    }
};

struct ShotLook {
    PlayerBulletType type;
    int param;
    int timer;
};

TEST_F(ArsenalDrawing, EveryShotIsDrawnWhereItIsInItsOwnPlayfield)
{
    const ShotLook looks[] = {
        {PB_THIN, 0, 1000},
        {PB_HEAVY, 0, 1000},
        {PB_HEAVY, 5, 1000},
        {PlayerBulletType{4}, 0, 1000},
        {PlayerBulletType{8}, 1, 1000},
        {PB_RING, 5, 980},
        {PB_AIMED, 300, 1000},
        {PB_STREAM, 22000, 1000},
        {PB_BOMB, 3, 1000},
        {PB_BLAST, 5, 70},
        {PB_BLAST, 0, 1},
    };
    for (int side : {0, 1})
        for (const ShotLook& look : looks) {
            SCOPED_TRACE(testing::Message() << "type " << look.type << ", param " << look.param << ", side "
                                            << side);
            SetUp();
            create_player_bullet(side, look.type, 150000, 200000, look.param, look.timer);
            draw_player_bullets();
            expect_drawn_near(side, 150, 200, 45); // the heavy shot trails 42 pixels
        }
}

TEST_F(ArsenalDrawing, TheChargeWaveHasNoSpriteOfItsOwn)
{
    create_player_bullet(1, PB_CHARGE, 150000, 200000, 800, 990);
    draw_player_bullets();
    EXPECT_FALSE(drawn(0).has_value());
    EXPECT_FALSE(drawn(1).has_value());
}

struct RingLook {
    int power;
    int timer;
    int ring; // green ring index drawn
};

TEST_F(ArsenalDrawing, ARingIsDrawnAtTheSizeItHasGrownTo)
{
    // Ring i has radius i + 1, so it spans 2i + 3 pixels.
    const RingLook looks[] = {
        {0, 999, 1}, {0, 990, 10}, {0, 980, 20}, {0, 500, 20}, {5, 980, 32}, {5, 985, 24}, {40, 980, 39},
    };
    for (const RingLook& look : looks) {
        SCOPED_TRACE(testing::Message() << "power " << look.power << ", timer " << look.timer);
        SetUp();
        create_player_bullet(0, PB_RING, 150000, 200000, look.power, look.timer);
        draw_player_bullets();
        const std::optional<Box> box = drawn(0);
        ASSERT_TRUE(box.has_value());
        EXPECT_EQ(box->width(), 2 * look.ring + 3);
    }
}

TEST_F(ArsenalDrawing, ABlastIsDrawnThroughoutItsLifeInBothPlayfields)
{
    for (int side : {0, 1})
        for (int timer = 70; timer >= 1; timer--) {
            SCOPED_TRACE(testing::Message() << "timer " << timer << ", side " << side);
            SetUp();
            create_player_bullet(side, PB_BLAST, 100000, 100000, 5, timer);
            draw_player_bullets();
            expect_drawn_near(side, 100, 100, 30);
        }
}

TEST_F(ArsenalDrawing, ASeekerIsABrightCoreInAGlow)
{
    create_seeker(1, 0, NO_TARGET);
    seekers[1][0].x = 80000;
    seekers[1][0].y = 90000;
    draw_player_bullets();
    expect_drawn_near(1, 80, 90, 4);
    EXPECT_TRUE(changed(1, 80, 90));
}

struct CapsuleLook {
    int kind;
    int reach;
};

TEST_F(ArsenalDrawing, EveryKindOfCapsuleHasItsEmblemAndOthersNone)
{
    const CapsuleLook looks[] = {{0, 22}, {1, 20}, {2, 30}, {3, 26}};
    for (int side : {0, 1})
        for (const CapsuleLook& look : looks)
            for (int tick : {0, 5, 13}) {
                SCOPED_TRACE(testing::Message() << "kind " << look.kind << ", side " << side << ", tick " << tick);
                SetUp();
                game.tick_count = static_cast<uint8_t>(tick);
                create_pickup(side, look.kind, 120000, 300000);
                draw_pickups();
                expect_drawn_near(side, 120, 300, look.reach);
            }
    SetUp();
    create_pickup(0, 4, 120000, 300000);
    draw_pickups();
    EXPECT_FALSE(drawn(0).has_value());
}

TEST_F(ArsenalDrawing, TheTwinEmblemsSparksTurnOppositeWaysInThePlayfields)
{
    // Outer sparks 12 pixels out: at t = 0 at angles 0, 341 and 682 in both
    // playfields; at t = 1 at 32, 373, 714 on the left and 992, 309, 650 on
    // the right.
    struct SparkCase {
        int tick, side;
        int angles[3];
    };
    const SparkCase cases[] = {
        {0, 0, {0, 341, 682}}, {0, 1, {0, 341, 682}}, {1, 0, {32, 373, 714}}, {1, 1, {992, 309, 650}}};
    for (const SparkCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "tick " << c.tick << ", side " << c.side);
        SetUp();
        game.tick_count = static_cast<uint8_t>(c.tick);
        create_pickup(c.side, 0, 150000, 250000);
        draw_pickups();
        for (int a : c.angles)
            EXPECT_TRUE(changed(c.side, 150 + angle_x(a, 12), 250 + angle_y(a, 12))) << "angle " << a;
    }
}

TEST_F(ArsenalDrawing, TheTwinEmblemIsMirroredBetweenThePlayfields)
{
    // At t = 8 the outer spark that starts at angle 0 stands straight below
    // the capsule on the left and straight above it on the right, 12 pixels
    // out, where no other spark reaches.
    game.tick_count = 8;
    create_pickup(0, 0, 100000, 250000);
    create_pickup(1, 0, 100000, 250000);
    draw_pickups();
    EXPECT_TRUE(changed(0, 100, 262));
    EXPECT_FALSE(changed(0, 100, 238));
    EXPECT_TRUE(changed(1, 100, 238));
    EXPECT_FALSE(changed(1, 100, 262));
}

TEST_F(ArsenalDrawing, TheBeamEmblemsRingsGrowAndChangeFromDiscToOutline)
{
    // At t = 8 the rings have phases 8 (a disc of radius 8) and 0 (a dot);
    // at t = 10, phases 10 (an outline only) and 2 (a small disc).
    game.tick_count = 8;
    create_pickup(0, 1, 150000, 250000);
    draw_pickups();
    EXPECT_EQ(drawn(0)->width(), 17);
    EXPECT_TRUE(changed(0, 155, 250));

    SetUp();
    game.tick_count = 10;
    create_pickup(0, 1, 150000, 250000);
    draw_pickups();
    EXPECT_EQ(drawn(0)->width(), 21);
    EXPECT_TRUE(changed(0, 160, 250));
    EXPECT_FALSE(changed(0, 156, 250));
    EXPECT_TRUE(changed(0, 151, 250));
}

class ArsenalInTheFrame : public ArsenalDrawing {
protected:
    void SetUp() override
    {
        ArsenalDrawing::SetUp();
        set_config_file("/dev/null");
        new_game();
        player.x = 150000;
        player.y = 300000;
    }
    void TearDown() override
    {
        set_config_file("");
        ArsenalDrawing::TearDown();
    }

    // Pixels of the frame that differ from `empty`.
    static int drawn_pixels(BITMAP* empty)
    {
        int count = 0;
        for (int y = 0; y < SCREEN_HEIGHT; y++)
            for (int x = 0; x < SCREEN_WIDTH; x++)
                count += getpixel(display_whole, x, y) != getpixel(empty, x, y);
        return count;
    }
};

TEST_F(ArsenalInTheFrame, ShotsSeekersAndCapsulesOverTheShipDoNotHurtIt)
{
    draw_frame(true);
    BITMAP* empty_frame = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    blit(display_whole, empty_frame, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    for (int side : {0, 1}) {
        create_player_bullet(side, PB_HEAVY, player.x, player.y, 5, SHOT_TIMER);
        create_player_bullet(side, PB_BLAST, player.x, player.y, 5, 30);
        create_player_bullet(side, PB_STREAM, player.x, player.y, 22000, SHOT_TIMER);
        create_seeker(side, 0, NO_TARGET);
        seekers[side][0].x = player.x;
        seekers[side][0].y = player.y;
        create_pickup(side, 3, player.x, player.y);
    }
    for (int tick = 0; tick < 4; tick++) {
        draw_frame(true);
        EXPECT_GT(drawn_pixels(empty_frame), 500);
        draw_frame(false);
    }
    destroy_bitmap(empty_frame);
    EXPECT_EQ(player.lives, 2);
}

} // namespace
