// Frames that are not shown draw over the last shown picture. Only what is
// drawn for the current tick may hit the ship: the clouds and shots left
// from the last shown frame never do, a bullet under the ship still does.
#include "core/game_state.h"
#include "core/player_state.h"
#include "display_fixture.h"
#include "game/frame.h"
#include "game/game_tick.h"
#include "game/new_game.h"
#include "game/settings.h"
#include "projectiles/enemy_bullets.h"
#include "sprite_test_support.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

namespace {

class HiddenFrames : public testing::Test {
protected:
    void SetUp() override
    {
        prepare_sprite_sets_once();
        fresh_display();
        set_config_file("/dev/null");
        read_key_bindings();
        release_keys();
        srand(9);
        game.stage = 1;
        game.difficulty = 1;
        player.side = 0;
        new_game();
    }
    void TearDown() override
    {
        release_keys();
        set_config_file("");
    }

    // The ship under control and unprotected at (150, 300).
    static void ready_ship()
    {
        player.lives = 2;
        player.invulnerable = 0;
        player.entry_timer = 0;
        player.x = 150000;
        player.y = 300000;
    }
    static void release_keys()
    {
        for (int action = 0; action < KEY_BINDING_COUNT; action++)
            key[binding_at(bindings, action)] = 0;
    }
};

// Tints that stood under the ship when the last shown frame ended, in
// either playfield, wherever the ship's own pixels leave a test point bare.
constexpr int STALE_HAZARD = 33;

struct ShipPose {
    int side, tilt, swap_timer;
};

// Every bank of both ships, the steepest ones of a swap included.
const ShipPose poses[] = {
    {0, 0, -1}, {1, 0, -1}, {0, -32, -1}, {1, 32, -1}, {0, 0, 16}, {1, 0, 16},
    {0, 0, 12}, {1, 0, 12}, {0, 0, 10}, {1, 0, 10}, {0, 0, 8},  {1, 0, 4},
};

TEST_F(HiddenFrames, WhatTheLastShownFrameLeftNeverHits)
{
    for (const ShipPose& pose : poses) {
        clear_to_color(display_whole, STALE_HAZARD);
        ready_ship();
        player.side = pose.side;
        player.tilt = pose.tilt;
        player.swap_timer = pose.swap_timer;
        draw_frame(false);
        EXPECT_EQ(player.lives, 2) << "side " << pose.side << " tilt " << pose.tilt << " swap " << pose.swap_timer;
    }
}

TEST_F(HiddenFrames, ABulletUnderTheShipStillHitsInEitherPlayfield)
{
    for (int hit_side : {0, 1}) {
        clear_enemy_bullets();
        clear_to_color(display_whole, STALE_HAZARD);
        ready_ship();
        create_enemy_bullet(hit_side, EB_ORB, 0, player.x, player.y, 0, 0, 0);
        draw_frame(false);
        EXPECT_EQ(player.lives, 1) << "bullet in playfield " << hit_side;
    }
}

// A random player flies, fires and swaps for a few thousand ticks with
// frames skipped; with no enemy bullet in play, no hidden frame costs a
// ship.
TEST_F(HiddenFrames, SkippedFramesWithoutBulletsNeverCostAShip)
{
    constexpr int SEEDS = 12;
    constexpr int TICKS = 2000;
    // Chance per tick of pressing or releasing each action.
    constexpr double CHANGE_CHANCE = 0.06;
    for (int seed = 1; seed <= SEEDS; seed++) {
        const int show_every = 2 + seed % 2;
        srand(static_cast<unsigned>(seed));
        new_game();
        std::mt19937 player_choices(static_cast<unsigned>(seed));
        std::bernoulli_distribution change(CHANGE_CHANCE);
        for (int tick = 1; tick <= TICKS; tick++) {
            for (int action = 0; action < KEY_BINDING_COUNT; action++)
                if (change(player_choices)) {
                    volatile char& held = key[binding_at(bindings, action)];
                    held = !held;
                }
            if (game_tick().stage_transition)
                continue;
            clear_enemy_bullets();
            const bool shown = tick % show_every == 0;
            const int lives = player.lives;
            draw_frame(shown);
            if (!shown) {
                ASSERT_EQ(player.lives, lives) << "seed " << seed << ", tick " << tick;
            }
        }
        release_keys();
    }
}

} // namespace
