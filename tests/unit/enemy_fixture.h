/*
 * Gives each enemy test a shared starting world and small readers over it. SetUpTestSuite builds
 * the trig tables once. SetUp resets the global enemy, bullet and cloud tables, game and player
 * state and the random seed before every test. The helpers read live entries of one side straight
 * from those same globals.
 */
#pragma once

#include "sound_test_support.h"

#include "core/angles.h"
#include "core/game_state.h"
#include "core/player_state.h"
#include "enemies/enemies.h"
#include "projectiles/clouds.h"
#include "projectiles/enemy_bullets.h"
#include "sound/effects.h"

#include <cstdlib>
#include <vector>

// Empty enemy, bullet and cloud tables, normal difficulty, stage 1, the
// ship at its starting place and every sound request recorded.
class EnemyTest : public SoundTest {
protected:
    static void SetUpTestSuite()
    {
        SoundTest::SetUpTestSuite();
        // Static, so it runs once for the whole suite, after the sound suite setup and before any
        // test's SetUp.
        init_trig_tables();
    }

    void SetUp() override
    {
        SoundTest::SetUp();
        clear_enemies();
        clear_enemy_bullets();
        clear_clouds();
        game.difficulty = 1;
        game.stage = 1;
        game.score = 0;
        game.tick_count = 0;
        player.x = 160000;
        player.y = 350000;
        player.lives = 2;
        // A fixed seed makes every rand draw repeat from run to run, so a test can replay the same
        // draws.
        srand(1);
    }

    static Enemy& enemy(int side, int slot) { return enemies[side][slot]; }

    static int live_enemies(int side)
    {
        int count = 0;
        for (const Enemy& e : enemies[side])
            count += e.type != ENEMY_NONE;
        return count;
    }

    static std::vector<const EnemyBullet*> bullets(int side)
    {
        std::vector<const EnemyBullet*> found;
        for (const EnemyBullet& b : enemy_bullets[side])
            if (b.type != EB_NONE)
                found.push_back(&b);
        return found;
    }

    static std::vector<const Cloud*> live_clouds(int side)
    {
        std::vector<const Cloud*> found;
        for (const Cloud& c : clouds[side])
            if (c.type != CL_NONE)
                found.push_back(&c);
        return found;
    }

    // The effects played since the test began, by identifier.
    static std::vector<int> effects_played()
    {
        std::vector<int> ids;
        for (const SampleRequest& r : recorded_requests)
            for (int id = FIRST_EFFECT; id <= LAST_EFFECT; id++)
                if (r.action == SampleAction::PLAY && r.sample == effect_samples[id])
                    ids.push_back(id);
        return ids;
    }
};
