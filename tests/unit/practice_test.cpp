// A practice game: the chosen boss at once in its own stage with armed
// weapons and no waves; its fall ends the game after the closing message,
// a lost fight ends as any game does, and no record is ever kept from it.
#include "core/game_state.h"
#include "core/player_state.h"
#include "display_fixture.h"
#include "enemies/boss_state.h"
#include "enemies/enemies.h"
#include "game/game_loop.h"
#include "game/game_tick.h"
#include "game/practice.h"
#include "stages/stage_script.h"

#include <allegro.h>
#include <gtest/gtest.h>

namespace {

// The tests share the global game, player and boss state, so SetUp starts each from a fresh
// display, difficulty 1 and start stage 1, and TearDown returns practice_boss to NO_PRACTICE so a
// later test starts an ordinary game.
class PracticeGame : public testing::Test {
protected:
    void SetUp() override
    {
        fresh_display();
        // Allegro reads its settings from /dev/null, which is empty, so no settings file on the
        // test machine changes the game.
        set_config_file("/dev/null");
        game.difficulty = 1;
        game.start_stage = 1;
    }
    void TearDown() override
    {
        game.practice_boss = NO_PRACTICE;
        game.start_stage = 1;
        set_config_file("");
    }

    // The practice choice is set before set_up_game_from_menu runs; the tests below show that
    // set-up takes the stage and the boss from it.
    static void start(int practice_boss)
    {
        game.practice_boss = practice_boss;
        set_up_game_from_menu();
    }

    static int boss_bodies(EnemyTypeId type)
    {
        return count_enemies(0, type) + count_enemies(1, type);
    }

    // The boss gone as its death leaves it, without the wait.
    static void fell()
    {
        // Every side and slot is scanned, as the boss's type may fill more than one slot.
        for (int side = 0; side < SIDE_COUNT; side++)
            for (int slot = 0; slot < ENEMY_SLOTS; slot++)
                if (enemies[side][slot].type == practice_boss().type)
                    remove_enemy(side, slot);
        boss.hp = 0;
        boss.boss_active = 0;
    }
};

struct PracticeStart {
    int practice_boss;
    int stage;
    int hp;
};

TEST_F(PracticeGame, StartsWithTheBossInItsStageArmedAndWithThreeShips)
{
    // Boss numbers count from 1 and index practice_bosses from 0; bosses 1 and 2 start in stage 1,
    // bosses 3 and 4 in stage 2, and each time the menu asks for the other stage.
    const PracticeStart starts[] = {{1, 1, 66000}, {2, 1, 162000}, {3, 2, 90000}, {4, 2, 162000}};
    for (const PracticeStart& s : starts) {
        const PracticeBoss& row = practice_bosses[s.practice_boss - 1];
        SCOPED_TRACE(row.name);
        // The menu's stage choice does not matter.
        game.start_stage = 3 - s.stage;
        start(s.practice_boss);
        EXPECT_EQ(game.stage, s.stage);
        EXPECT_EQ(boss.boss_active, 1);
        EXPECT_EQ(boss.hp, s.hp);
        EXPECT_GE(boss_bodies(row.type), 1);
        for (int w : {PRIMARY, SECONDARY}) {
            EXPECT_EQ(player.weapon_kind[w], 0);
            EXPECT_EQ(player.weapon_power[w], 3);
        }
        // Two lives with the ship alive make the three ships of the test's name.
        EXPECT_EQ(player.lives, 2);
        EXPECT_EQ(player.alive, 1);
        EXPECT_EQ(game.stage_intro_timer, 100);
    }
}

TEST_F(PracticeGame, NoWaveComesBeforeOrAfterTheFall)
{
    start(1);
    for (int tick = 0; tick < 300; tick++)
        game_tick();
    fell();
    clear_enemies();
    // Each of these 200 ticks must keep running, because the closing message after the fall lasts
    // over 200 ticks, as the next test checks.
    for (int tick = 0; tick < 200; tick++)
        ASSERT_TRUE(game_tick().keep_running);
    EXPECT_EQ(enemy_table.live(), 0);
    for (const WaveChannel& channel : wave_channels)
        EXPECT_EQ(channel.type, ENEMY_NONE);
}

TEST_F(PracticeGame, TheFallShowsTheClosingMessageThenEndsTheGameInItsStage)
{
    start(3);
    game_tick();
    fell();
    TickResult tick = game_tick();
    // The first tick after the fall starts the closing message at more than 200 ticks.
    EXPECT_GT(game.stage_complete_timer, 200);
    int ticks = 1;
    // The cap of 1000 ticks makes a game that never ends fail instead of hang.
    while (tick.keep_running && ticks < 1000) {
        tick = game_tick();
        ticks++;
        EXPECT_FALSE(tick.stage_transition);
    }
    EXPECT_FALSE(tick.keep_running);
    EXPECT_LT(ticks, 1000);
    // Boss 3 starts in stage 2 and no transition happened, so the game ends where it began.
    EXPECT_EQ(game.stage, 2);
    EXPECT_EQ(player.alive, 1);
}

TEST_F(PracticeGame, ALostFightEndsAsAnyGameDoesEvenIfTheBossFallsMeanwhile)
{
    start(1);
    game_tick();
    player.alive = 0;
    game.game_over_timer = 200;
    fell();
    int ticks = 1;
    while (game_tick().keep_running && ticks < 1000)
        ticks++;
    // ticks ends as the count of calls in the loop, the last one being the call that stops the
    // game: 199 from a game-over timer of 200, unchanged by the boss's fall.
    EXPECT_EQ(ticks, 199);
    EXPECT_EQ(game.stage_complete_timer, 0);
}

TEST_F(PracticeGame, NeverKeepsARecord)
{
    start(2);
    // A score of 50000 beats the stored 100, yet the entry stays and no new-record mark is set.
    game.high_scores[1] = 100;
    game.score = 50000;
    record_high_score();
    EXPECT_EQ(game.high_scores[1], 100);
    EXPECT_EQ(game.new_high_score, NO_NEW_HIGH_SCORE);
}

TEST_F(PracticeGame, EveryBossIsNamedOnceInAnyCase)
{
    EXPECT_EQ(practice_boss_named("carrier"), 1);
    EXPECT_EQ(practice_boss_named("Core"), 2);
    EXPECT_EQ(practice_boss_named("ORBIT"), 3);
    EXPECT_EQ(practice_boss_named("swap"), 4);
    // Names match only whole, in any case: a longer name, a prefixed name, an unknown name or an
    // empty string gives NO_PRACTICE.
    for (const char* none : {"", "off", "swapp", "boss_swap"})
        EXPECT_EQ(practice_boss_named(none), NO_PRACTICE) << none;
}

} // namespace
