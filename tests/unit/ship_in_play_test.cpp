// The ship in a frame: it is drawn without harming itself, a hazard-cored
// bullet under it costs a ship on shown and hidden frames alike, and losing
// ships runs down to the game-over countdown.
#include "core/game_state.h"
#include "core/player_state.h"
#include "display/ship_drawing.h"
#include "display_fixture.h"
#include "game/frame.h"
#include "game/new_game.h"
#include "projectiles/clouds.h"
#include "projectiles/enemy_bullets.h"
#include "sprite_test_support.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Each test starts from a new game on stage 1, side 0, with the ship at 150000, 300000.
class ShipInPlay : public testing::Test {
protected:
    void SetUp() override
    {
        prepare_sprite_sets_once();
        fresh_display();
        // Points the library at "/dev/null", and TearDown clears it again.
        set_config_file("/dev/null");
        // A fixed seed, so any random draw made during a frame repeats from run to run.
        srand(5);
        game.stage = 1;
        player.side = 0;
        new_game();
        player.x = 150000;
        player.y = 300000;
    }
    void TearDown() override { set_config_file(""); }

    // Offsets are given in pixels and scaled by 1000 to the ship's position units. The bullet is
    // an EB_ORB and all its trailing arguments are 0.
    static void bullet_at(int side, int dx_pixels, int dy_pixels)
    {
        create_enemy_bullet(side, EB_ORB, 0, player.x + dx_pixels * 1000, player.y + dy_pixels * 1000, 0, 0, 0);
    }
    static int live_clouds(int side, int type)
    {
        int count = 0;
        // Adds the comparison's result, 0 or 1, for each cloud of the side.
        for (const Cloud& c : clouds[side])
            count += c.type == type;
        return count;
    }
};

TEST_F(ShipInPlay, TheShipNeverHitsItself)
{
    // Runs 2 sides by 5 tilts by 4 swap timers, 40 combinations, each drawn for four ticks.
    for (int side : {0, 1})
        for (int tilt : {-32, -12, 0, 8, 32})
            for (int swap_timer : {-1, 16, 10, 4}) {
                // A new display for each combination, so nothing drawn in the previous one is
                // still there.
                fresh_display();
                player.side = side;
                player.tilt = tilt;
                player.swap_timer = swap_timer;
                for (int tick = 0; tick < 4; tick++) {
                    game.tick_count = static_cast<uint8_t>(tick);
                    draw_frame(false);
                }
                // The lives must still be 2 after every combination.
                EXPECT_EQ(player.lives, 2) << "side " << side << " tilt " << tilt << " swap " << swap_timer;
            }
}

TEST_F(ShipInPlay, ABulletUnderTheShipCostsAShipInEitherPlayfield)
{
    for (int own : {0, 1})
        for (int hit : {0, 1}) {
            // The previous case lost a ship and moved it to y 700000, so bullets, clouds and the
            // display are cleared and the ship is put back. The weapon values are made non-zero so
            // that the loss resetting them to 0 can be seen.
            clear_enemy_bullets();
            clear_clouds();
            fresh_display();
            player.side = own;
            player.x = 150000;
            player.y = 300000;
            player.lives = 2;
            player.invulnerable = 0;
            player.entry_timer = 0;
            player.weapon_kind[PRIMARY] = 2;
            player.weapon_power[SECONDARY] = 5;
            bullet_at(hit, 0, 0);
            draw_frame(false);
            // One lost ship sets the entry timer to 75 and invulnerability to 220, moves the ship
            // to y 700000 and zeroes both weapon values. The ship stays on its side.
            EXPECT_EQ(player.lives, 1) << "own " << own << " hit " << hit;
            EXPECT_EQ(player.entry_timer, 75);
            EXPECT_EQ(player.invulnerable, 220);
            EXPECT_EQ(player.y, 700000);
            EXPECT_EQ(player.weapon_kind[PRIMARY], 0);
            EXPECT_EQ(player.weapon_power[SECONDARY], 0);
            EXPECT_EQ(player.side, own);
            // The larger explosion is in the playfield the ship is not in.
            EXPECT_EQ(live_clouds(1 - own, CL_BIG_RING), 1);
            EXPECT_EQ(live_clouds(own, CL_RING), 1);
            EXPECT_EQ(live_clouds(1 - own, CL_STREAK), 3);
            EXPECT_EQ(live_clouds(own, CL_BURST), 4);
            // The ring of the side the hit was seen on is marked.
            const int ring_type = hit == own ? CL_RING : CL_BIG_RING;
            for (const Cloud& c : clouds[hit])
                if (c.type == ring_type) {
                    EXPECT_EQ(c.variant, 1);
                }
        }
}

TEST_F(ShipInPlay, AShownFrameHitsToo)
{
    bullet_at(1, 0, 0);
    draw_frame(true);
    // A shown frame also costs the ship.
    EXPECT_EQ(player.lives, 1);
}

TEST_F(ShipInPlay, ABulletClearOfTheShipDoesNothing)
{
    // 12 pixels to the right on side 0 and 14 below on side 1 both count as clear of the ship.
    bullet_at(0, 12, 0);
    bullet_at(1, 0, 14);
    draw_frame(false);
    EXPECT_EQ(player.lives, 2);
}

TEST_F(ShipInPlay, NoHitTestWhileProtectedOrAfterTheLastShip)
{
    bullet_at(0, 0, 0);
    // Any non-zero invulnerability skips the hit test, here with 3 frames left.
    player.invulnerable = 3;
    draw_frame(false);
    EXPECT_EQ(player.lives, 2);
    player.invulnerable = 0;
    // With `alive` at 0 the bullet still sits under the ship, yet no ship is lost.
    player.alive = 0;
    draw_frame(false);
    EXPECT_EQ(player.lives, 2);
}

TEST_F(ShipInPlay, TheThirdLossAfterTwoSparesEndsTheGame)
{
    // Two hits take the lives from 2 to 1 and then to 0.
    for (int expected_lives : {1, 0}) {
        bullet_at(player.side, 0, 0);
        draw_frame(false);
        EXPECT_EQ(player.lives, expected_lives);
        // After each loss the protection and entry timer are cleared and the ship is put back, so
        // the next bullet hits at once.
        player.invulnerable = 0;
        player.entry_timer = 0;
        player.x = 150000;
        player.y = 300000;
        clear_enemy_bullets();
    }
    // Set so that the end of the game can be seen clearing it.
    game.stage_complete_timer = 40;
    bullet_at(player.side, 0, 0);
    draw_frame(false);
    EXPECT_EQ(player.alive, 0);
    // The third loss, made with no lives left, sets `alive` to 0 and starts the game-over timer at
    // 200.
    EXPECT_EQ(game.game_over_timer, 200);
    EXPECT_EQ(game.stage_complete_timer, 0);
}

TEST_F(ShipInPlay, AHitDuringASwapLetsTheSwapRunOn)
{
    player.swap_timer = 14;
    player.swap_target = 1;
    bullet_at(0, 0, 0);
    draw_frame(false);
    EXPECT_EQ(player.lives, 1);
    // The loss leaves the swap timer and target as they were.
    EXPECT_EQ(player.swap_timer, 14);
    EXPECT_EQ(player.swap_target, 1);
}

// The expected small and large ship frames for a side, tilt and swap timer.
struct BankCase {
    int side, tilt, swap_timer;
    int small, large;
};

TEST(ShipFrames, FollowTheTiltAndTheSwap)
{
    const BankCase cases[] = {
        {0, 32, -1, 8, 29},  {0, -32, -1, 3, 24}, {0, 4, -1, 0, 21},  {1, 0, 20, 0, 21},
        {0, 0, 20, 0, 21},   {0, 0, 12, 9, 25},   {1, 0, 12, 4, 30},  {0, 0, 6, 8, 24},
        {1, -32, 2, 1, 27},  {0, 12, 0, 6, 27},
    };
    // ship_frames reads the player's fields directly, so no fixture is needed. For side 0 with no
    // swap (-1), tilt 32 gives frames 8 and 29 and tilt -32 gives 3 and 24. Tilt 4 gives 0 and 21,
    // the same as a swap timer of 20 on either side.
    for (const BankCase& c : cases) {
        player.side = c.side;
        player.tilt = c.tilt;
        player.swap_timer = c.swap_timer;
        const ShipFrames frames = ship_frames();
        EXPECT_EQ(frames.small, c.small) << "side " << c.side << " tilt " << c.tilt << " swap " << c.swap_timer;
        EXPECT_EQ(frames.large, c.large) << "side " << c.side << " tilt " << c.tilt << " swap " << c.swap_timer;
    }
}

} // namespace
