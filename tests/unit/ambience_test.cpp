/*
 * Tests the ambience sequencer: the scripted song's five rows, one bar each; the switch to
 * improvisation after the last bar; the exact random draws an improvised bar makes for a given
 * seed; and that muted sound or a stage message freezes it. The fixture reseeds rand and resets
 * the sequencer before each test, and run() steps it once per tick, tagging each recorded sample
 * request with its tick. Most tests set the sequencer's globals (improvising, repeats_left, the
 * track arrays) directly, call ambience_step once and inspect the globals afterwards.
 */
#include "sound_test_support.h"

#include "core/game_state.h"
#include "game/game_tick.h"
#include "sound/ambience.h"
#include "sound/note_freq.h"
#include "sound/sound_init.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// The tick on which the first note sounds, counting ticks from 1 as run() does.
constexpr int FIRST_NOTE_TICK = 47;
// A bar of the song lasts 247 ticks, and moving to the next row one more.
constexpr int SONG_BAR_TICKS = 248;

// One sample request together with the tick that produced it.
struct Heard {
    int tick;
    SampleRequest request;
};

class AmbienceTest : public SoundTest {
protected:
    void SetUp() override
    {
        SoundTest::SetUp();
        // Reseeding before the reset makes every draw the sequencer takes repeat identically in
        // each test.
        srand(1);
        reset_ambience();
    }

    // Runs the sequencer for `ticks` ticks, numbering them on from `first`.
    std::vector<Heard> run(int ticks, int first = 1)
    {
        std::vector<Heard> heard;
        for (int tick = first; tick < first + ticks; tick++) {
            // The recorder is cleared every tick, so each request is tagged with the tick that
            // made it and none is counted twice.
            recorded_requests.clear();
            ambience_step();
            for (const SampleRequest& request : recorded_requests)
                heard.push_back({tick, request});
        }
        return heard;
    }
};

// Builds the PLAY request the sequencer should make for a sample, a volume, a pan and an index
// into note_freq.
SampleRequest note(int sample, int volume, int pan, int note_index)
{
    return {SampleAction::PLAY, ambience_samples[sample], volume, pan, note_freq[note_index], false};
}

struct RowStart {
    int row;
    std::vector<SampleRequest> notes;
};

TEST_F(AmbienceTest, TheSongPlaysItsRowsOneBarEach)
{
    // The notes each row plays on its first tick, in request order; rows 1 and 2 match, and row 3
    // plays only the start sample.
    const RowStart rows[] = {
        {1, {note(AMB_BOOM, 250, 127, 32), note(AMB_DRUM, 200, 77, 32)}},
        {2, {note(AMB_BOOM, 250, 127, 32), note(AMB_DRUM, 200, 77, 32)}},
        {3, {note(AMB_START, 60, 127, 12)}},
        {4, {note(AMB_START, 60, 127, 12), note(AMB_BOOM, 200, 127, 25), note(AMB_DRUM, 200, 77, 32)}},
        {5, {note(AMB_START, 60, 127, 12), note(AMB_BOOM, 200, 127, 32), note(AMB_DRUM, 200, 77, 32)}},
    };
    // 47 + 5 * 248 = 1287 ticks, which reaches past tick 1039, where row 5 starts.
    const std::vector<Heard> heard = run(FIRST_NOTE_TICK + 5 * SONG_BAR_TICKS);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front().tick, FIRST_NOTE_TICK);

    for (const RowStart& row : rows) {
        SCOPED_TRACE(testing::Message() << "row " << row.row);
        // For example, row 3 starts at 47 + 2 * 248 = 543, and tick 542 is its silent row change.
        const int start = FIRST_NOTE_TICK + (row.row - 1) * SONG_BAR_TICKS;
        std::vector<SampleRequest> at_start;
        for (const Heard& h : heard) {
            // The tick that changes rows plays nothing.
            EXPECT_NE(h.tick, start - 1);
            if (h.tick == start)
                at_start.push_back(h.request);
        }
        // This is an assert rather than an expect, so the loop below never indexes past at_start.
        ASSERT_EQ(at_start.size(), row.notes.size());
        for (size_t i = 0; i < row.notes.size(); i++)
            expect_request(at_start[i], row.notes[i]);
    }
}

TEST_F(AmbienceTest, AfterTheSongItsLastBarRepeatsThenImprovisationTakesOver)
{
    // 47 + 1240 - 1 = 1286, the tick on which the song's last bar ends.
    const int song_end = FIRST_NOTE_TICK + 5 * SONG_BAR_TICKS - 1;
    // Ticks 1 to 1285 still belong to the song; the single tick 1286 then switches to improvising
    // and rewinds song_row to 0.
    run(song_end - 1);
    EXPECT_EQ(improvising, 0);
    run(1, song_end);
    EXPECT_EQ(improvising, 1);
    EXPECT_EQ(song_row, 0);
    // One tick starts the next bar, the one after plays its first notes.
    const std::vector<Heard> heard = run(2, song_end + 1);
    ASSERT_FALSE(heard.empty());
    // The first improvised note comes on tick 1288.
    EXPECT_EQ(heard.front().tick, song_end + 2);
}

struct Channel {
    int pattern;
    int transpose;
    int volume;
    int chance;
    int sample;
};

// The expected state after one step for a seed: repeats_left, key_shift, and one Channel per
// playing track, with every later track expected silent.
struct ImprovisedBar {
    unsigned seed;
    int repeats;
    int key_shift;
    std::vector<Channel> channels;
    // The generator's next value: the bar made exactly its own draws.
    int next_rand;
};

// The first improvised bar after the song, drawn from each seed.
TEST_F(AmbienceTest, ImprovisesFromTheRandomSequenceInItsFixedOrder)
{
    // These values follow the sequence srand and rand produce for each seed, so they hold only for
    // the C library the tests run with.
    const ImprovisedBar bars[] = {
        {7, 4, -3, {{4, 20, 52, 0, -1}, {2, 16, 127, 0, -1}, {6, 10, -59, 0, -1}}, 449398437},
        {22, 3, 7, {{4, 20, 55, 0, -1}, {2, 24, 87, 0, -1}, {7, 20, -24, 0, AMB_TOM}}, 503652795},
        {3, 3, 0, {{4, 20, 100, 0, -1}, {2, 16, -21, -10, AMB_TOM}}, 1876162888},
        {10, 4, 0, {{0, 13, -46, 0, -1}}, 315770127},
        {43, 3, 0, {{4, 27, 149, 0, -1}, {2, 13, 71, 0, -1}, {0, 13, -51, 2, -1}}, 461148238},
        {46, 2, 0, {{4, 20, 55, 0, -1}, {2, 20, 82, -13, AMB_START}, {7, 13, -24, 0, AMB_TOM}}, 1225381148},
    };
    for (const ImprovisedBar& bar : bars) {
        SCOPED_TRACE(testing::Message() << "seed " << bar.seed);
        // Puts track 0 one tick from its end marker with one repeat left, so this single step must
        // finish the bar and draw a new one.
        improvising = 1;
        repeats_left = 1;
        key_shift = 0;
        track_pattern[0] = PATTERN_MELODY_LEAP;
        track_step[0] = 22; // its end marker
        track_wait[0] = 1;
        srand(bar.seed);
        ambience_step();

        EXPECT_EQ(repeats_left, bar.repeats);
        EXPECT_EQ(key_shift, bar.key_shift);
        for (int c = 0; c < TRACK_COUNT; c++) {
            // Every track restarts its pattern from step 0 with no wait.
            EXPECT_EQ(track_step[c], 0);
            EXPECT_EQ(track_wait[c], 0);
            if (c >= static_cast<int>(bar.channels.size())) {
                EXPECT_EQ(track_pattern[c], PATTERN_SILENT) << "channel " << c;
                continue;
            }
            const Channel& expected = bar.channels[c];
            EXPECT_EQ(track_pattern[c], expected.pattern) << "channel " << c;
            EXPECT_EQ(track_transpose[c], expected.transpose) << "channel " << c;
            EXPECT_EQ(track_volume[c], expected.volume) << "channel " << c;
            EXPECT_EQ(track_chance[c], expected.chance) << "channel " << c;
            EXPECT_EQ(track_sample[c], expected.sample) << "channel " << c;
        }
        // The generator's next value shows the bar took exactly its own draws, no more and no
        // fewer.
        EXPECT_EQ(rand(), bar.next_rand);
    }
}

TEST_F(AmbienceTest, ARepeatedBarDrawsNothing)
{
    improvising = 1;
    // With repeats left, the bar's end only counts down and replays the patterns.
    repeats_left = 3;
    track_pattern[0] = PATTERN_MELODY;
    track_step[0] = 24;
    track_wait[0] = 1;
    track_step[1] = 20;
    srand(5);
    // Records the first value seed 5 gives, then reseeds, so any draw inside ambience_step would
    // make the rand() below differ.
    const int expected_next = rand();
    srand(5);
    ambience_step();
    EXPECT_EQ(repeats_left, 2);
    EXPECT_EQ(track_pattern[0], PATTERN_MELODY);
    EXPECT_EQ(track_step[0], 0);
    // Track 1 rewinds as well, although only track 0 reached its end.
    EXPECT_EQ(track_step[1], 0);
    EXPECT_EQ(rand(), expected_next);
}

TEST_F(AmbienceTest, WithoutMusicTheSequencerStandsStillAndDrawsNothing)
{
    for (int disable = 0; disable < 2; disable++) {
        SCOPED_TRACE(disable == 0 ? "music volume 0" : "sound off");
        // The loop calls SetUp itself so that the second pass does not inherit the first pass's
        // muted setting.
        SoundTest::SetUp();
        if (disable == 0)
            music_volume = 0;
        else
            sound_enabled = 0;
        reset_ambience();
        srand(9);
        const int expected_next = rand();
        srand(9);
        EXPECT_TRUE(run(200).empty());
        // The wait stays at the value reset_ambience leaves, so not even the opening rest counts
        // down.
        EXPECT_EQ(track_wait[0], 10);
        EXPECT_EQ(track_step[0], 0);
        EXPECT_EQ(rand(), expected_next);
    }
}

// A long improvisation stays inside the tables: every note comes from the
// scale, the volumes fit the library's range, the snare is never heard and
// channel 0 always keeps the time.
TEST_F(AmbienceTest, ImprovisationStaysInsideTheTablesForAnySeed)
{
    // Four seeds, each run for 24000 ticks.
    for (unsigned seed = 1; seed <= 4; seed++) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        srand(seed);
        reset_ambience();
        for (int tick = 0; tick < 40 * 60 * 10; tick++) {
            recorded_requests.clear();
            ambience_step();
            if (improvising) {
                ASSERT_NE(track_pattern[0], PATTERN_SILENT);
            }
            for (const SampleRequest& request : recorded_requests) {
                // Each frequency must be an exact note_freq entry.
                ASSERT_NE(std::find(std::begin(note_freq), std::end(note_freq), request.frequency),
                          std::end(note_freq));
                ASSERT_GT(request.volume, 0);
                ASSERT_LE(request.volume, 255);
                ASSERT_NE(request.sample, ambience_samples[AMB_SNARE]);
                ASSERT_NE(request.sample, nullptr);
            }
        }
    }
}

class AmbienceInGameTest : public AmbienceTest {
protected:
    // The game state is global, so the message timers are cleared here to keep later tests from
    // starting paused.
    void TearDown() override
    {
        game.stage_complete_timer = 0;
        game.game_over_timer = 0;
        AmbienceTest::TearDown();
    }
};

TEST_F(AmbienceInGameTest, PausesWhileAStageCompleteOrGameOverMessageShows)
{
    game.stage_complete_timer = 100;
    for (int tick = 0; tick < 20; tick++)
        game_tick();
    EXPECT_EQ(track_wait[0], 10);

    game.stage_complete_timer = 0;
    game.game_over_timer = 100;
    for (int tick = 0; tick < 20; tick++)
        game_tick();
    EXPECT_EQ(track_wait[0], 10);

    game.game_over_timer = 0;
    game_tick();
    // Once both messages are gone, a single game_tick advances the sequencer by one tick.
    EXPECT_EQ(track_wait[0], 9);
}

TEST_F(AmbienceInGameTest, TheNextStageStartsItsSongAfresh)
{
    game.stage = 1;
    // 543 ticks reach the first tick of row 3.
    run(FIRST_NOTE_TICK + 2 * SONG_BAR_TICKS);
    ASSERT_EQ(song_row, 3);
    // With the timer at 2, the next game_tick performs the stage transition, as the assertion
    // below requires.
    game.stage_complete_timer = 2;
    ASSERT_TRUE(game_tick().stage_transition);
    EXPECT_EQ(game.stage, 2);
    EXPECT_EQ(song_row, 0);
    EXPECT_EQ(improvising, 0);
    // The new stage starts again from the opening rest, with its full wait.
    EXPECT_EQ(track_pattern[0], PATTERN_OPENING_REST);
    EXPECT_EQ(track_wait[0], 10);
}

} // namespace
