// The stage script: three channels taking the table's entries in turn on
// their own timers, the side flip, the easy delay, spawning a wave one
// enemy at a time, the freeze while a boss lives and the wrap to row 0.
#include "stages/stage_script.h"

#include "core/angles.h"
#include "core/game_state.h"
#include "core/random.h"
#include "enemies/boss_state.h"
#include "enemies/enemies.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int EASY = 0;
constexpr int NORMAL = 1;
constexpr int HARD = 2;
// Long enough that a channel given it takes no entry during a test.
constexpr int NEVER = 1000000;

class StageScript : public testing::Test {
protected:
    void SetUp() override
    {
        init_trig_tables();
        clear_enemies();
        stage_script_table.clear();
        boss_table.clear();
        game.stage = 1;
        game.difficulty = NORMAL;
    }

    // The script as a stage start leaves it, from a known seed.
    static void start_stage(int stage, int seed)
    {
        game.stage = stage;
        srand(static_cast<unsigned>(seed));
        reset_stage_script();
    }

    // Only channel 0 takes entries; it takes the next one on the next tick.
    static void only_channel_zero_runs()
    {
        wave_channels[0].next_wave_timer = 1;
        wave_channels[1].next_wave_timer = NEVER;
        wave_channels[2].next_wave_timer = NEVER;
    }

    static int live(int side, EnemyTypeId type)
    {
        int count = 0;
        for (const Enemy& e : enemies[side])
            count += e.type == type;
        return count;
    }
};

// A channel taking an entry: the tick, the channel, the enemy type of the
// wave it starts (ENEMY_NONE for an empty entry) and the side the table
// gives the entry, before the row's flip.
struct Take {
    int tick;
    int channel;
    EnemyTypeId type;
    SideChoice side;
};

struct Course {
    const char* name;
    int stage;
    int difficulty;
    int ticks;
    std::vector<Take> takes;
};

// Worked out from the tables: on the first tick every channel's timer runs
// out; channels 0 and 1 read the empty entries 1 and 2 of row 0, channel 2
// entry 0 of row 1. From then on each channel waits its row's delay (50
// more on easy) and takes the next entry.
const Course courses[] = {
    {"stage_1_normal",
     1,
     NORMAL,
     700,
     {{1, 0, ENEMY_NONE, SIDE_LEFT},
      {1, 1, ENEMY_NONE, SIDE_LEFT},
      {1, 2, ENEMY_DART, SIDE_RANDOM},
      {11, 0, ENEMY_NONE, SIDE_LEFT},
      {11, 1, ENEMY_NONE, SIDE_LEFT},
      {161, 2, ENEMY_POD, SIDE_LEFT},
      {171, 0, ENEMY_DART, SIDE_RIGHT},
      {171, 1, ENEMY_NONE, SIDE_LEFT},
      {361, 2, ENEMY_POD, SIDE_LEFT},
      {371, 0, ENEMY_CROSSFIRE, SIDE_RIGHT},
      {371, 1, ENEMY_DART, SIDE_RANDOM},
      {611, 2, ENEMY_DART, SIDE_LEFT},
      {621, 0, ENEMY_SWOOPER, SIDE_RIGHT},
      {621, 1, ENEMY_NONE, SIDE_LEFT}}},
    {"stage_1_easy",
     1,
     EASY,
     900,
     {{1, 0, ENEMY_NONE, SIDE_LEFT},
      {1, 1, ENEMY_NONE, SIDE_LEFT},
      {1, 2, ENEMY_DART, SIDE_RANDOM},
      {61, 0, ENEMY_NONE, SIDE_LEFT},
      {61, 1, ENEMY_NONE, SIDE_LEFT},
      {211, 2, ENEMY_POD, SIDE_LEFT},
      {271, 0, ENEMY_DART, SIDE_RIGHT},
      {271, 1, ENEMY_NONE, SIDE_LEFT},
      {461, 2, ENEMY_POD, SIDE_LEFT},
      {521, 0, ENEMY_CROSSFIRE, SIDE_RIGHT},
      {521, 1, ENEMY_DART, SIDE_RANDOM},
      {761, 2, ENEMY_DART, SIDE_LEFT},
      {821, 0, ENEMY_SWOOPER, SIDE_RIGHT},
      {821, 1, ENEMY_NONE, SIDE_LEFT}}},
    {"stage_2_hard",
     2,
     HARD,
     600,
     {{1, 0, ENEMY_NONE, SIDE_LEFT},
      {1, 1, ENEMY_NONE, SIDE_LEFT},
      {1, 2, ENEMY_FLAPPER, SIDE_RANDOM},
      {11, 0, ENEMY_NONE, SIDE_LEFT},
      {11, 1, ENEMY_NONE, SIDE_LEFT},
      {171, 2, ENEMY_FLAPPER, SIDE_RIGHT},
      {181, 0, ENEMY_FLAPPER, SIDE_LEFT},
      {181, 1, ENEMY_NONE, SIDE_LEFT},
      {341, 2, ENEMY_TRIDENT, SIDE_LEFT},
      {351, 0, ENEMY_FLAPPER, SIDE_RIGHT},
      {351, 1, ENEMY_NONE, SIDE_LEFT},
      {511, 2, ENEMY_STARBURST, SIDE_LEFT},
      {521, 0, ENEMY_TRIDENT, SIDE_RANDOM},
      {521, 1, ENEMY_NONE, SIDE_LEFT}}},
};

void PrintTo(const Course& course, std::ostream* out)
{
    *out << course.name;
}

SideChoice after_flip(SideChoice side, int flip)
{
    if (flip == 0 || side == SIDE_RANDOM)
        return side;
    return side == SIDE_LEFT ? SIDE_RIGHT : SIDE_LEFT;
}

class ScriptCourse : public StageScript, public testing::WithParamInterface<Course> {};

TEST_P(ScriptCourse, ChannelsTakeTheTableInTurn)
{
    const Course& course = GetParam();
    game.difficulty = course.difficulty;
    // Two seeds, so both settings of the rows' flips turn up.
    for (int seed : {3, 8}) {
        SCOPED_TRACE(seed);
        clear_enemies();
        stage_script_table.clear();
        start_stage(course.stage, seed);
        std::vector<Take> takes;
        std::vector<int> flips;
        for (int tick = 1; tick <= course.ticks; tick++) {
            int timers[WAVE_CHANNEL_COUNT];
            for (int c = 0; c < WAVE_CHANNEL_COUNT; c++)
                timers[c] = wave_channels[c].next_wave_timer;
            run_stage_script();
            for (int c = 0; c < WAVE_CHANNEL_COUNT; c++) {
                const WaveChannel& channel = wave_channels[c];
                if (channel.next_wave_timer != timers[c] - 1) {
                    takes.push_back({tick, c, channel.type, channel.side_choice});
                    flips.push_back(script_flip);
                }
            }
        }
        ASSERT_EQ(takes.size(), course.takes.size());
        for (size_t i = 0; i < takes.size(); i++) {
            const Take& want = course.takes[i];
            SCOPED_TRACE(want.tick);
            EXPECT_EQ(takes[i].tick, want.tick);
            EXPECT_EQ(takes[i].channel, want.channel);
            EXPECT_EQ(takes[i].type, want.type);
            if (want.type != ENEMY_NONE) {
                EXPECT_EQ(takes[i].side, after_flip(want.side, flips[i]));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FirstRows, ScriptCourse, testing::ValuesIn(courses),
                         [](const testing::TestParamInfo<Course>& info) { return std::string(info.param.name); });

TEST_F(StageScript, TheFirstDartWaveComesInOneDartEveryTwentyTicks)
{
    constexpr int SEED = 21;
    // The draws of the first tick in the game's order: the stage start's
    // flip, row 1's flip, then the stream formation of the darts (entry
    // 3/2), then the wave's start within row 1's start range of 80.
    srand(SEED);
    random_below(2);
    random_below(2);
    const int spawn_x = 20000 + random_below(275000);
    const int side = random_below(2);
    const int route_x0 = 20000 + random_below(275000);
    const int route_y0 = 13333 + random_below(388000);
    const int route_x1 = 20000 + random_below(275000);
    const int route_y1 = 26666 + 2 * random_below(388000);
    const int hold = 80 + random_below(80);
    const int first_spawn = 1 + random_below(80);

    start_stage(1, SEED);
    std::vector<int> spawn_ticks;
    for (int tick = 1; tick <= 150; tick++) {
        const int before = live(side, ENEMY_DART);
        run_stage_script();
        if (live(side, ENEMY_DART) > before)
            spawn_ticks.push_back(tick);
    }
    EXPECT_EQ(spawn_ticks, (std::vector<int>{first_spawn, first_spawn + 20, first_spawn + 40, first_spawn + 60}));
    EXPECT_EQ(live(1 - side, ENEMY_DART), 0);
    for (int slot = 0; slot < 4; slot++) {
        const Enemy& dart = enemies[side][slot];
        SCOPED_TRACE(slot);
        EXPECT_EQ(dart.x, spawn_x);
        EXPECT_EQ(dart.y, -30000);
        EXPECT_EQ(dart.angle, 256);
        EXPECT_EQ(dart.drift_y_speed, 2500);
        EXPECT_EQ(dart.path_x[0], route_x0 + 10000);
        EXPECT_EQ(dart.path_y[0], route_y0 + 20000);
        EXPECT_EQ(dart.path_x[1], route_x1 + 10000);
        EXPECT_EQ(dart.path_y[1], route_y1 + 20000);
        EXPECT_EQ(dart.path_x[2], -1);
        EXPECT_EQ(dart.path_hold, hold);
        EXPECT_EQ(dart.step_timer, hold);
        EXPECT_EQ(dart.step, 0);
    }
}

TEST_F(StageScript, AWaveNotDoneWhenItsChannelMovesOnIsAbandoned)
{
    start_stage(1, 5);
    // Channel 0 has the darts of row 1, the first due at once; it moves on
    // after 50 ticks.
    script_row = 0;
    script_entry = 2;
    start_next_wave(wave_channels[0]);
    only_channel_zero_runs();
    wave_channels[0].spawn_timer = 0;
    wave_channels[0].next_wave_timer = 50;
    const int side = wave_channels[0].spawn_side[4];
    // Darts on ticks 1, 21 and 41; the fourth, due on tick 61, never comes.
    for (int tick = 0; tick < 100; tick++)
        run_stage_script();
    EXPECT_EQ(live(side, ENEMY_DART), 3);
    EXPECT_EQ(script_entry, 1);
}

TEST_F(StageScript, ABossEntryFreezesEveryChannelUntilTheBossDies)
{
    start_stage(1, 9);
    // Row 21 is the carrier's; channels 1 and 2 would take the row's empty
    // entries shortly after.
    script_row = 20;
    script_entry = 2;
    wave_channels[0].next_wave_timer = 1;
    wave_channels[1].next_wave_timer = 5;
    wave_channels[2].next_wave_timer = 7;
    run_stage_script();

    ASSERT_EQ(boss.boss_active, 1);
    EXPECT_EQ(enemies[boss.side][boss.slot[0]].type, BOSS_CARRIER);
    EXPECT_EQ(wave_channels[0].type, BOSS_CARRIER);
    EXPECT_EQ(wave_channels[0].remaining, 0);
    EXPECT_EQ(wave_channels[0].formation, FORMATION_CARRIER_BOSS);
    // The other channels ran on for the rest of the tick.
    EXPECT_EQ(wave_channels[0].next_wave_timer, 160);
    EXPECT_EQ(wave_channels[1].next_wave_timer, 4);
    EXPECT_EQ(wave_channels[2].next_wave_timer, 6);

    WaveChannel frozen[WAVE_CHANNEL_COUNT];
    std::memcpy(frozen, wave_channels, sizeof frozen);
    for (int tick = 0; tick < 500; tick++)
        run_stage_script();
    EXPECT_EQ(std::memcmp(frozen, wave_channels, sizeof frozen), 0);
    EXPECT_EQ(script_row, 21);

    // The carrier dies: row 22's big pods come on the 160th tick after.
    boss.boss_active = 0;
    for (int tick = 1; tick < 160; tick++)
        run_stage_script();
    EXPECT_EQ(wave_channels[0].type, BOSS_CARRIER);
    run_stage_script();
    EXPECT_EQ(script_row, 22);
    EXPECT_EQ(wave_channels[0].type, ENEMY_BIG_POD);
}

TEST_F(StageScript, NothingRunsWhileABossLives)
{
    start_stage(1, 4);
    // Darts about to come in.
    script_row = 0;
    script_entry = 2;
    start_next_wave(wave_channels[0]);
    only_channel_zero_runs();
    wave_channels[0].spawn_timer = 0;
    boss.boss_active = 1;
    WaveChannel before[WAVE_CHANNEL_COUNT];
    std::memcpy(before, wave_channels, sizeof before);
    for (int tick = 0; tick < 100; tick++)
        run_stage_script();
    EXPECT_EQ(std::memcmp(before, wave_channels, sizeof before), 0);
    EXPECT_EQ(live(0, ENEMY_DART) + live(1, ENEMY_DART), 0);
}

struct Wrap {
    int stage;
    // The last row before the end row.
    int last_row;
};

void PrintTo(const Wrap& wrap, std::ostream* out)
{
    *out << "stage " << wrap.stage << ", last row " << wrap.last_row;
}

class ScriptWrap : public StageScript, public testing::WithParamInterface<Wrap> {};

TEST_P(ScriptWrap, AfterTheLastRowComesEntryZeroOfRowZero)
{
    start_stage(GetParam().stage, 6);
    script_row = GetParam().last_row;
    script_entry = 2;
    only_channel_zero_runs();
    run_stage_script();
    EXPECT_EQ(script_row, 0);
    EXPECT_EQ(script_entry, 0);
    // Row 0 opens with darts on a random side, and its delay of 10 counts,
    // not the end row's.
    EXPECT_EQ(wave_channels[0].type, ENEMY_DART);
    EXPECT_EQ(wave_channels[0].side_choice, SIDE_RANDOM);
    EXPECT_EQ(wave_channels[0].next_wave_timer, 10);
}

INSTANTIATE_TEST_SUITE_P(BothStages, ScriptWrap, testing::Values(Wrap{1, 38}, Wrap{2, 35}));

struct Flip {
    // The entry read next: stage 1, row 2 or 3.
    int row;
    int entry;
    int flip;
    SideChoice side;
};

void PrintTo(const Flip& flip, std::ostream* out)
{
    *out << "row " << flip.row << " entry " << flip.entry << " flip " << flip.flip;
}

class ScriptFlip : public StageScript, public testing::WithParamInterface<Flip> {};

TEST_P(ScriptFlip, SwapsLeftAndRightButNotRandom)
{
    const Flip& flip = GetParam();
    start_stage(1, 2);
    script_row = flip.row;
    script_entry = flip.entry - 1;
    script_flip = flip.flip;
    start_next_wave(wave_channels[0]);
    EXPECT_EQ(wave_channels[0].side_choice, flip.side);
    EXPECT_EQ(script_flip, flip.flip);
}

// Row 2: 8/0, 3/1, -. Row 3: 8/0, 11/1, 3/2.
INSTANTIATE_TEST_SUITE_P(StageOne, ScriptFlip,
                         testing::Values(Flip{2, 1, 0, SIDE_RIGHT}, Flip{2, 1, 1, SIDE_LEFT},
                                         Flip{3, 1, 1, SIDE_LEFT}, Flip{3, 2, 0, SIDE_RANDOM},
                                         Flip{3, 2, 1, SIDE_RANDOM}));

TEST_F(StageScript, AnEmptyEntryLeavesItsChannelIdleUntilItsTimerRunsOut)
{
    start_stage(1, 7);
    only_channel_zero_runs();
    // Entry 2 of row 2 is empty; its row's delay still counts.
    script_row = 2;
    script_entry = 1;
    wave_channels[0].type = ENEMY_DART;
    wave_channels[0].remaining = 2;
    run_stage_script();
    EXPECT_EQ(wave_channels[0].type, ENEMY_NONE);
    EXPECT_EQ(wave_channels[0].remaining, 0);
    EXPECT_EQ(wave_channels[0].next_wave_timer, 200);
}

TEST_F(StageScript, TheStageStartIdlesTheChannelsButKeepsTheirTimers)
{
    start_stage(1, 1);
    for (int tick = 0; tick < 400; tick++)
        run_stage_script();
    int timers[WAVE_CHANNEL_COUNT];
    for (int c = 0; c < WAVE_CHANNEL_COUNT; c++)
        timers[c] = wave_channels[c].next_wave_timer;
    boss.boss_active = 1;
    reset_stage_script();
    EXPECT_EQ(script_row, 0);
    EXPECT_EQ(script_entry, 0);
    EXPECT_EQ(boss.boss_active, 0);
    for (int c = 0; c < WAVE_CHANNEL_COUNT; c++) {
        EXPECT_EQ(wave_channels[c].type, ENEMY_NONE);
        EXPECT_EQ(wave_channels[c].next_wave_timer, timers[c]);
    }
}

} // namespace
