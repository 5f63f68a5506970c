// The countdowns that end a game or move it to the next stage, and keeping
// a new high score.
#include "game/game_tick.h"

#include "core/game_speed.h"
#include "core/game_state.h"
#include "core/player_state.h"
#include "display_fixture.h"
#include "enemies/boss_state.h"
#include "enemies/enemies.h"
#include "game/game_loop.h"
#include "game/new_game.h"
#include "game/tick_clock.h"
#include "stages/stage_script.h"

#include <allegro.h>
#include <gtest/gtest.h>

namespace {

// Every test starts a stage-1, difficulty-1 game on a fresh display. Reading the config from
// /dev/null leaves no saved settings to change the outcome.
class GameTick : public testing::Test {
protected:
    void SetUp() override
    {
        fresh_display();
        set_config_file("/dev/null");
        game.stage = 1;
        game.difficulty = 1;
        new_game();
    }
    void TearDown() override { set_config_file(""); }

    // Ticks until the game stops; returns how many ticks it took.
    static int ticks_until_the_end(int limit)
    {
        // Returns the first tick whose result says to stop, or -1 if the game is still running
        // after `limit` ticks.
        for (int tick = 1; tick <= limit; tick++)
            if (!game_tick().keep_running)
                return tick;
        return -1;
    }
};

TEST_F(GameTick, ANewGameStartsTheStageIntro)
{
    EXPECT_EQ(game.stage_intro_timer, 100);
    EXPECT_EQ(game.score, 0);
    EXPECT_EQ(game.new_high_score, NO_NEW_HIGH_SCORE);
}

TEST_F(GameTick, CountsTheTickPhaseAndWraps)
{
    // The phase counter wraps from 255 back to 0, as an 8-bit counter would.
    game.tick_count = 254;
    game_tick();
    EXPECT_EQ(game.tick_count, 255);
    game_tick();
    EXPECT_EQ(game.tick_count, 0);
}

TEST_F(GameTick, GameOverEndsTheGame199TicksAfterTheLastShip)
{
    game.game_over_timer = 200;
    // With the timer at 200, the game stops on the 199th tick, one short of the timer's start
    // value.
    EXPECT_EQ(ticks_until_the_end(1000), 199);
}

TEST_F(GameTick, TheStageIntroStandsStillDuringGameOver)
{
    // While the game-over timer is running, the intro timer stays at 100. Once the game-over timer
    // is 0, the intro counts down by one per tick.
    game.game_over_timer = 200;
    game_tick();
    EXPECT_EQ(game.stage_intro_timer, 100);
    game.game_over_timer = 0;
    game_tick();
    EXPECT_EQ(game.stage_intro_timer, 99);
}

TEST_F(GameTick, CompletingStageOneStartsStageTwoOnATickWithoutFrame)
{
    // A timer of 3 changes stage on the second tick; a timer of 2, as in the next tests, changes
    // it on the first.
    game.stage_complete_timer = 3;
    EXPECT_FALSE(game_tick().stage_transition);
    const TickResult transition = game_tick();
    EXPECT_TRUE(transition.stage_transition);
    EXPECT_TRUE(transition.keep_running);
    EXPECT_EQ(game.stage, 2);
    EXPECT_EQ(game.stage_complete_timer, 0);
    EXPECT_EQ(game.stage_intro_timer, 100);
}

TEST_F(GameTick, AStageTransitionKeepsWeaponsLivesAndSideButResetsTheShip)
{
    player.weapon_kind[0] = 3;
    player.weapon_power[1] = 5;
    player.lives = 1;
    player.side = 1;
    player.x = 20000;
    player.charge = 400;
    player.invulnerable = 50;
    game.score = 1234;
    game.stage_complete_timer = 2;
    ASSERT_TRUE(game_tick().stage_transition);
    EXPECT_EQ(player.weapon_kind[0], 3);
    EXPECT_EQ(player.weapon_power[1], 5);
    EXPECT_EQ(player.lives, 1);
    EXPECT_EQ(player.side, 1);
    EXPECT_EQ(game.score, 1234);
    // Position, charge and protection go back to the stage start (160000, 350000), while the
    // loadout and score carry over.
    EXPECT_EQ(player.x, 160000);
    EXPECT_EQ(player.y, 350000);
    EXPECT_EQ(player.charge, 0);
    EXPECT_EQ(player.invulnerable, 0);
}

TEST_F(GameTick, ANewGameStartsInThePlayfieldOfTheLastShip)
{
    player.side = 1;
    player.weapon_kind[0] = 2;
    // A new game keeps the side the last ship flew on but resets weapons and lives.
    new_game();
    EXPECT_EQ(player.side, 1);
    EXPECT_EQ(player.weapon_kind[0], 0);
    EXPECT_EQ(player.x, 160000);
    EXPECT_EQ(player.y, 350000);
    EXPECT_EQ(player.entry_timer, 0);
    EXPECT_EQ(player.invulnerable, 0);
    EXPECT_EQ(player.lives, 2);
}

TEST_F(GameTick, CompletingStageTwoWinsTheGame)
{
    // Finishing stage 2 still reports a transition but stops the game.
    game.stage = 2;
    game.stage_complete_timer = 2;
    const TickResult last = game_tick();
    EXPECT_TRUE(last.stage_transition);
    EXPECT_FALSE(last.keep_running);
}

struct ScoreCase {
    int score, record, kept, marked;
};

TEST_F(GameTick, OnlyAScoreAboveTheRecordIsKept)
{
    // A score equal to the record is not kept; only a score strictly above it replaces the record
    // and marks slot 1. A lower score leaves the record as it was.
    const ScoreCase cases[] = {{500, 400, 500, 1}, {400, 400, 400, NO_NEW_HIGH_SCORE}, {0, 100, 100, NO_NEW_HIGH_SCORE}};
    for (const ScoreCase& c : cases) {
        game.new_high_score = NO_NEW_HIGH_SCORE;
        game.high_scores[1] = c.record;
        game.score = c.score;
        record_high_score();
        EXPECT_EQ(game.high_scores[1], c.kept) << "score " << c.score;
        EXPECT_EQ(game.new_high_score, c.marked) << "score " << c.score;
    }
}

TEST_F(GameTick, AnAssistedGameKeepsNoRecord)
{
    game.new_high_score = NO_NEW_HIGH_SCORE;
    game.high_scores[1] = 100;
    game.score = 50000;
    // Any speed below FULL_SPEED counts as assisted. The speed is set back before the checks so
    // that later tests run at full speed.
    game_speed = 70;
    record_high_score();
    game_speed = FULL_SPEED;
    EXPECT_EQ(game.high_scores[1], 100);
    EXPECT_EQ(game.new_high_score, NO_NEW_HIGH_SCORE);
}

TEST_F(GameTick, TheFirstDartsComeWithinTheFirstRowsStartRange)
{
    // Row 1's four darts start on the first tick; the first comes within
    // the row's start range of 80 ticks, the others 20 ticks apart.
    const auto darts = [] {
        int count = 0;
        for (const auto& side : enemies)
            for (const Enemy& e : side)
                count += e.type == ENEMY_DART;
        return count;
    };
    // The first dart comes within the start range, so by tick 80; the fourth comes at most 3×20
    // ticks later, by tick 140.
    for (int tick = 1; tick <= 80; tick++)
        game_tick();
    EXPECT_GE(darts(), 1);
    for (int tick = 81; tick <= 140; tick++)
        game_tick();
    EXPECT_EQ(darts(), 4);
}

TEST_F(GameTick, AStageTransitionRestartsTheScriptButKeepsItsTimers)
{
    // 300 ticks move the script and the wave timers away from their start values before the
    // transition.
    for (int tick = 0; tick < 300; tick++)
        game_tick();
    // The core boss is down and the script stands still until stage 2.
    boss.boss_active = 1;
    int timers[WAVE_CHANNEL_COUNT];
    for (int c = 0; c < WAVE_CHANNEL_COUNT; c++)
        timers[c] = wave_channels[c].next_wave_timer;
    game.stage_complete_timer = 2;
    ASSERT_TRUE(game_tick().stage_transition);
    EXPECT_EQ(boss.boss_active, 0);
    EXPECT_EQ(script_row, 0);
    EXPECT_EQ(script_entry, 0);
    for (int c = 0; c < WAVE_CHANNEL_COUNT; c++) {
        EXPECT_EQ(wave_channels[c].type, ENEMY_NONE);
        EXPECT_EQ(wave_channels[c].next_wave_timer, timers[c]);
    }
    // The transition also clears every live enemy.
    EXPECT_EQ(enemy_table.live(), 0);
}

TEST_F(GameTick, ANewGameForgetsTheLastGamesScriptAndBoss)
{
    for (int tick = 0; tick < 300; tick++)
        game_tick();
    boss.boss_active = 1;
    boss.core_blast_timer = 10;
    // Unlike a stage transition, a new game also sets every wave timer back to 0.
    new_game();
    EXPECT_EQ(boss.boss_active, 0);
    EXPECT_EQ(boss.core_blast_timer, 0);
    EXPECT_EQ(script_row, 0);
    EXPECT_EQ(script_entry, 0);
    // Its first waves come as in the first game after start-up.
    for (const WaveChannel& channel : wave_channels) {
        EXPECT_EQ(channel.type, ENEMY_NONE);
        EXPECT_EQ(channel.next_wave_timer, 0);
    }
}

// A stopped process finds hundreds of timer ticks waiting when it goes on;
// the game plays no more of them unseen than a slow frame would leave.
TEST(TickBacklog, AStopLeavesAFewTicksToCatchUpNotTheTimeItLost)
{
    // Clears ticks left by earlier tests. The 300 logic_tick calls then stand for timer ticks
    // missed while the process was stopped, and only 4 of them are replayed.
    forget_pending_ticks();
    for (int missed = 0; missed < 300; missed++)
        logic_tick();
    int caught_up = 0;
    while (tick_pending()) {
        wait_for_next_tick();
        caught_up++;
    }
    EXPECT_EQ(caught_up, 4);
}

} // namespace
