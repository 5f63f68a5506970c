// Keeping a game and playing it again: the recorder takes what the controls
// read and which frames were shown, and a replay starts its game from what
// the recorded one began from, whatever the program played before, runs
// the sound parts that ran then, and names the first place where the game
// leaves the recorded course.
#include "core/game_state.h"
#include "core/player_state.h"
#include "core/random.h"
#include "display_fixture.h"
#include "game/pause.h"
#include "desktop/window_events.h"
#include "game/game_loop.h"
#include "game/game_version.h"
#include "game/play_step.h"
#include "game/replay_playback.h"
#include "game/replay_recorder.h"
#include "game/replay_start.h"
#include "game/settings.h"
#include "game/state_report.h"
#include "player/control_source.h"
#include "sound/sample_output.h"
#include "sound/sound_init.h"
#include "sound_test_support.h"
#include "sprite_test_support.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <random>

namespace {

// What the test's player holds on the coming tick.
HeldActions test_held;

ControlKeys test_keys()
{
    return {test_held, false};
}

struct GamePlan {
    int stage;
    int difficulty;
    int ticks;
    unsigned input_seed;
    // Every n-th frame is hidden.
    int hide_every;
};

class Replays : public testing::Test {
protected:
    void SetUp() override
    {
        prepare_sprite_sets_once();
        fresh_display();
        set_config_file("/dev/null");
        read_key_bindings();
        saved_output_ = sample_output;
        saved_sound_ = {sound_enabled, music_volume, effect_volume};
        silent();
        control_source = test_keys;
        seed_random(11);
    }
    void TearDown() override
    {
        control_source = keyboard_control_keys;
        sample_output = saved_output_;
        sound_enabled = static_cast<uint8_t>(saved_sound_[0]);
        music_volume = saved_sound_[1];
        effect_volume = saved_sound_[2];
        set_config_file("");
    }

    // No sound device: neither the music nor the effects run.
    static void silent()
    {
        sound_enabled = 0;
        music_volume = MAX_SOUND_VOLUME;
        effect_volume = MAX_SOUND_VOLUME;
    }
    // A sound device that takes every request: both run.
    static void with_sound()
    {
        sample_output = {driver_starts, record_request};
        sound_enabled = 1;
    }

    // Plays a game as the menu starts it.
    static void play(const GamePlan& plan)
    {
        choose(plan);
        set_up_game_from_menu();
        play_ticks(plan, nullptr);
    }
    // The same, kept by a recorder as the game loop keeps it.
    static Replay record(const GamePlan& plan, int pause_after_tick = 0)
    {
        choose(plan);
        ReplayRecorder recorder(replay_start_now());
        set_up_game_from_menu();
        recorder.set_up_done();
        const bool ended = play_ticks(plan, &recorder, pause_after_tick);
        return recorder.replay(ended);
    }
    static void choose(const GamePlan& plan)
    {
        game.start_stage = plan.stage;
        game.difficulty = plan.difficulty;
    }
    // The ticks of a game set up; returns whether it ended itself.
    static bool play_ticks(const GamePlan& plan, ReplayRecorder* recorder, int pause_after_tick = 0)
    {
        std::mt19937 input(plan.input_seed);
        for (int tick = 1; tick <= plan.ticks; tick++) {
            // Each held pattern stays a few ticks, as a player's would.
            if (tick % 6 == 1)
                test_held = input() & (HOLD_LEFT | HOLD_RIGHT | HOLD_UP | HOLD_DOWN | HOLD_FIRE | HOLD_CHARGE);
            if (tick % 300 == 0)
                test_held |= HOLD_SWITCH;
            bool shown = false;
            const TickResult result = play_step([&] {
                shown = tick % plan.hide_every != 0;
                return shown;
            });
            if (recorder)
                recorder->tick_done(shown);
            if (!result.keep_running)
                return true;
            if (tick == pause_after_tick)
                pause_between_ticks();
        }
        return false;
    }

    // A pause as the game loop holds one between two ticks, shown picture
    // and all, with the window losing the focus in the middle of it.
    static void pause_between_ticks()
    {
        key[KEY_P] = 1;
        EXPECT_TRUE(pause_asked());
        BITMAP* picture = create_bitmap_ex(8, SCREEN_WIDTH, SCREEN_HEIGHT);
        draw_paused_picture(picture);
        destroy_bitmap(picture);
        key[KEY_P] = 0;
        EXPECT_EQ(pause_tick(), PauseTick::HOLD);
        on_focus_lost();
        EXPECT_EQ(pause_tick(), PauseTick::HOLD);
        key[KEY_P] = 1;
        EXPECT_EQ(pause_tick(), PauseTick::RESUME);
        key[KEY_P] = 0;
    }

    // Plays a replay to its end or to where it leaves its course.
    static std::optional<std::string> play_back(const Replay& replay)
    {
        ReplayPlayback playback(replay);
        while (!playback.finished())
            playback.step();
        if (!playback.divergence()) {
            EXPECT_EQ(playback.ticks_played(), replay.ticks());
            EXPECT_EQ(playback.checksums_matched(), replay.checksums.size());
        }
        return playback.divergence();
    }

private:
    SampleOutput saved_output_{};
    std::array<int, 3> saved_sound_{};
};

TEST_F(Replays, AGamePlaysAgainWhateverTheProgramPlayedBeforeIt)
{
    play({1, 0, 700, 1, 2});
    with_sound();
    // Into stage 2 on hard, with music and effects, to its own end.
    const Replay kept = record({2, 2, 4000, 2, 3});
    ASSERT_NE(kept.ending, GameEnding::LEFT) << "the game should end itself";
    EXPECT_TRUE(kept.start.music);

    // Another game in another program: no sound, other keys, other frames.
    silent();
    play({1, 1, 500, 3, 4});
    const ReplayReading reading = decode_replay(encode_replay(kept), kept.start.game_version);
    ASSERT_TRUE(reading.replay) << reading.problem;
    EXPECT_EQ(play_back(*reading.replay), std::nullopt);
}

TEST_F(Replays, APausedGameKeepsTheReplayOfTheSameGamePlayedWithoutAPause)
{
    const GamePlan plan{1, 1, 400, 8, 3};
    const Replay straight = record(plan);
    // The same start: what a new game takes over from the last one.
    restore_replay_start(straight.start);
    const Replay paused = record(plan, 173);
    EXPECT_EQ(encode_replay(paused), encode_replay(straight));
    play({1, 0, 90, 9, 2});
    EXPECT_EQ(play_back(paused), std::nullopt);
}

TEST_F(Replays, AProgramQuitMidTickKeepsTheGameToItsLastChecksum)
{
    const GamePlan plan{1, 1, 137, 5, 2};
    choose(plan);
    ReplayRecorder recorder(replay_start_now());
    set_up_game_from_menu();
    recorder.set_up_done();
    play_ticks(plan, &recorder);
    const Replay kept = recorder.replay_to_last_checksum();
    EXPECT_EQ(kept.ticks(), 100u);
    EXPECT_EQ(kept.checksums.size(), 3u);
    EXPECT_EQ(kept.ending, GameEnding::LEFT);
    play({1, 1, 300, 6, 5});
    EXPECT_EQ(play_back(kept), std::nullopt);
}

struct Tampering {
    const char* name;
    std::function<void(Replay&)> change;
    const char* divergence;
};

const Tampering tamperings[] = {
    {"a checksum", [](Replay& r) { r.checksums[3] ^= 1; }, "the state after tick 150 differs"},
    {"the keys of the first ticks", [](Replay& r) { r.runs.front().input.held ^= HOLD_LEFT | HOLD_FIRE; },
     "the state after tick 50 differs"},
    {"one more draw before the game",
     [](Replay& r) {
         restore_random_position(r.start.random);
         rand();
         r.start.random = random_position();
     },
     "the state after the new game's set-up differs"},
    {"the ship's side", [](Replay& r) { r.start.carried.side ^= 1; },
     "the state after the new game's set-up differs"},
    {"an ending where the game went on", [](Replay& r) { r.ending = GameEnding::GAME_OVER; },
     "the game goes on after tick 230, where the recorded one ended"},
};

TEST_F(Replays, NamesWhereAGameLeavesItsRecordedCourse)
{
    const Replay kept = record({1, 1, 230, 7, 2});
    ASSERT_EQ(kept.ending, GameEnding::LEFT);
    for (const Tampering& tampering : tamperings) {
        SCOPED_TRACE(tampering.name);
        Replay changed = kept;
        tampering.change(changed);
        const std::optional<std::string> divergence = play_back(changed);
        ASSERT_TRUE(divergence);
        EXPECT_NE(divergence->find(tampering.divergence), std::string::npos) << *divergence;
    }
}

// The most a file may hold: a day of ticks, the keys changing on every one,
// and a start from wherever the random sequence stood, however long the
// games before ran. Its start costs no more than any other's, and it is
// refused as soon as it leaves its course.
TEST_F(Replays, AReplayAtTheLimitsStartsAtOnceAndStopsWhereItLeavesItsCourse)
{
    for (int i = 0; i < 100000; i++)
        rand();
    Replay huge = record({1, 1, 60, 4, 3});
    for (uint32_t tick = static_cast<uint32_t>(huge.ticks()); tick < MAX_REPLAY_TICKS; tick++)
        huge.runs.push_back({{static_cast<HeldActions>(tick % 2 ? HOLD_FIRE : HOLD_LEFT), true}, 1});
    huge.ending = GameEnding::LEFT;
    huge.checksums.resize(replay_checksum_count(huge.ticks()));
    const std::string bytes = encode_replay(huge);
    ASSERT_LE(bytes.size(), MAX_REPLAY_FILE_BYTES);
    const ReplayReading reading = decode_replay(bytes, game_version);
    ASSERT_TRUE(reading.replay) << reading.problem;
    const std::optional<std::string> divergence = play_back(*reading.replay);
    ASSERT_TRUE(divergence);
    EXPECT_NE(divergence->find("the state after tick 100 differs"), std::string::npos) << *divergence;
}

TEST_F(Replays, AGameThatEndsBeforeItsRecordedEndIsCaught)
{
    const Replay kept = record({1, 1, 4000, 2, 3});
    ASSERT_EQ(kept.ending, GameEnding::GAME_OVER);
    Replay longer = kept;
    longer.ending = GameEnding::LEFT;
    const std::optional<std::string> divergence = play_back(longer);
    ASSERT_TRUE(divergence);
    EXPECT_NE(divergence->find("the game ends on tick " + std::to_string(kept.ticks()) + ", where the recorded one went on"),
              std::string::npos)
        << *divergence;
}

// The sequencer draws from the game's random sequence and the beam loops
// keep the ship's beam state, so each runs in a replay exactly when it ran
// in the recorded game. When this program cannot play what ran then, the
// requests no longer reach the device: the replay runs silent.
struct SoundCase {
    const char* name;
    bool device;
    int music_volume;
    int effect_volume;
    bool recorded_music;
    bool recorded_effects;
    bool reaches_device;
};

const SoundCase sound_cases[] = {
    {"as recorded", true, 100, 100, true, true, true},
    {"recorded without music", true, 100, 100, false, true, true},
    {"recorded silent", true, 100, 100, false, false, true},
    {"recorded with music, played without a device", false, 100, 100, true, false, false},
    {"recorded with effects, played with them at 0", true, 100, 0, true, true, false},
};

TEST_F(Replays, TheSoundRunsAsItRanInTheRecordedGame)
{
    for (const SoundCase& c : sound_cases) {
        SCOPED_TRACE(c.name);
        sample_output = {driver_starts, record_request};
        sound_enabled = c.device;
        music_volume = c.music_volume;
        effect_volume = c.effect_volume;
        ReplayStart start = replay_start_now();
        start.music = c.recorded_music;
        start.effects = c.recorded_effects;
        restore_replay_start(start);
        EXPECT_EQ(music_runs(), c.recorded_music);
        EXPECT_EQ(effects_run(), c.recorded_effects);
        recorded_requests.clear();
        sample_output.send({SampleAction::STOP, nullptr});
        EXPECT_EQ(recorded_requests.size(), c.reaches_device ? 1u : 0u);
    }
}

TEST_F(Replays, WhatAGameBeginsFromIsPutBackWhole)
{
    player.side = 1;
    game.tick_count = 77;
    game.high_scores[2] = 4321;
    game.difficulty = 0;
    game.start_stage = 2;
    const ReplayStart taken = replay_start_now();
    random_below(100);
    player.side = 0;
    game.tick_count = 3;
    game.high_scores[2] = 100;
    game.difficulty = 2;
    game.start_stage = 1;
    restore_replay_start(taken);
    EXPECT_EQ(replay_start_now(), taken);
}

} // namespace
