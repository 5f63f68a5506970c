// The replay file: what goes in comes out, and a file that is cut short,
// extended, damaged, absurd or from another version is refused with the
// reason, before anything is made for the lengths it claims.
#include "replay_file_support.h"

#include "core/crc32.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Sets one byte at a position that the caller keeps inside the string; the CRC is left as it was.
std::string with_byte(std::string bytes, size_t at, uint8_t value)
{
    bytes[at] = static_cast<char>(value);
    return bytes;
}

// Writes value low byte first over the four bytes at at, the same order with_fixed_crc uses for
// the CRC; for example, 20205 (0x4EED) becomes the bytes 0xED, 0x4E, 0, 0.
std::string with_u32(std::string bytes, size_t at, uint32_t value)
{
    char little_endian[4];
    for (int i = 0; i < 4; i++)
        little_endian[i] = static_cast<char>(value >> (8 * i));
    return bytes.replace(at, 4, little_endian, 4);
}

// Changes the sample before encoding, so the file has a right CRC and only the changed field can
// get it refused.
std::string encoded_with(const std::function<void(Replay&)>& change)
{
    Replay replay = sample_replay();
    change(replay);
    return encode_replay(replay);
}

// Every value in the sample, from its negative carried values to its run of 20000 ticks, must
// survive encoding and decoding.
TEST(ReplayFile, WhatIsWrittenIsReadBack)
{
    const Replay replay = sample_replay();
    const ReplayReading reading = decode_replay(encode_replay(replay), SAMPLE_VERSION);
    ASSERT_TRUE(reading.replay) << reading.problem;
    EXPECT_EQ(*reading.replay, replay);
}

// With no runs the game has 0 ticks, and replay_checksum_count(0) is 1, so one checksum remains:
// the one after the set-up.
TEST(ReplayFile, AGameWithoutTicksKeepsOnlyItsStart)
{
    Replay replay = sample_replay();
    replay.runs.clear();
    replay.checksums = {42};
    const ReplayReading reading = decode_replay(encode_replay(replay), SAMPLE_VERSION);
    ASSERT_TRUE(reading.replay) << reading.problem;
    EXPECT_EQ(*reading.replay, replay);
}

// Ticks in runs and a count of a few bytes each: an hour of one held key
// costs its checksums, not its ticks.
TEST(ReplayFile, RunsOfEqualTicksCostAFewBytes)
{
    Replay replay = sample_replay();
    const size_t before = encode_replay(replay).size();
    // This adds 40 * 3600 = 144000 ticks to the last run; the file may grow by 8 bytes per added
    // checksum, plus at most 2 bytes for the run's longer count.
    replay.runs.back().count += 40 * 3600;
    replay.checksums.resize(replay_checksum_count(replay.ticks()));
    const size_t added_checksums = replay.checksums.size() - sample_replay().checksums.size();
    EXPECT_LE(encode_replay(replay).size(), before + added_checksums * 8 + 2);
}

TEST(ReplayFile, ChecksumsAreDueAfterTheSetUpEveryFiftiethTickAndTheLast)
{
    // There is one checksum after the set-up and one at each fiftieth tick: 50 ticks give 2, and
    // 51 ticks give 3, because the last tick adds its own.
    EXPECT_EQ(replay_checksum_count(0), 1u);
    EXPECT_EQ(replay_checksum_count(50), 2u);
    EXPECT_EQ(replay_checksum_count(51), 3u);
    // A tick is due when it is a multiple of 50 or the game's last tick: of 120 ticks, 100 and 120
    // are due and 101 is not.
    EXPECT_TRUE(replay_checksum_due(100, 120));
    EXPECT_FALSE(replay_checksum_due(101, 120));
    EXPECT_TRUE(replay_checksum_due(120, 120));
}

// One refused file: its name for the trace, a maker of its bytes, and a piece of the reason that
// must appear in the refusal.
struct BadFile {
    const char* name;
    std::function<std::string()> bytes;
    const char* problem;
};

std::string valid()
{
    return encode_replay(sample_replay());
}

// Files changed through encoded_with carry a right CRC, and raw edits go through with_fixed_crc to
// reach the checks past the CRC. Cut files and files with a changed format byte keep a wrong CRC,
// so their expected reasons show these faults are found before the CRC is checked. The expected
// texts give MAX_REPLAY_TICKS as 3456000 and MAX_REPLAY_SPAWNS as 1000.
const BadFile bad_files[] = {
    {"empty", [] { return std::string(); }, "it is not a replay of this game"},
    {"a picture", [] { return std::string("BM6\x10\0\0\0\0", 8); }, "it is not a replay of this game"},
    {"cut in its header", [] { return valid().substr(0, SIDE_AT); }, "it ends early, in its header"},
    {"an earlier format", [] { return with_byte(valid(), FORMAT_AT, 4); }, "replay format 4; this game reads format 5"},
    {"a later format", [] { return with_byte(valid(), FORMAT_AT, 6); }, "replay format 6; this game reads format 5"},
    {"cut in its tick runs", [] { return valid().substr(0, FIRST_RUN_AT + 4); }, "it ends early"},
    {"cut in its checksums", [] { const std::string v = valid(); return v.substr(0, v.size() - 9); },
     "it ends early, in its checksums"},
    {"one byte too many", [] { return valid() + "x"; }, "it goes on for 1 byte past its end"},
    {"a checksum damaged", [] { std::string v = valid(); v[v.size() - 10] ^= 0x10; return v; },
     "its contents do not match their CRC"},
    {"the CRC damaged", [] { std::string v = valid(); v.back() ^= 1; return v; },
     "its contents do not match their CRC"},
    {"another version", [] { return encoded_with([](Replay& r) { r.start.game_version = "0.9 build 1234"; }); },
     "recorded by version \"0.9 build 1234\" of the game; this is version \"" SAMPLE_VERSION "\""},
    {"billions of ticks", [] { return with_fixed_crc(with_u32(valid(), TICKS_AT, 0xFFFFFFFFu)); },
     "it claims 4294967295 ticks, more than"},
    {"the checksums of a day cut off",
     [] { return with_fixed_crc(with_u32(valid(), TICKS_AT, MAX_REPLAY_TICKS)); },
     "it ends early: the checksums of its 3456000 ticks cannot fit"},
    {"more runs than its bytes hold",
     [] { return with_fixed_crc(with_u32(with_u32(valid(), TICKS_AT, MAX_REPLAY_TICKS), RUN_COUNT_AT, MAX_REPLAY_TICKS)); },
     "it ends early: its 3456000 tick runs cannot fit"},
    {"more runs than ticks", [] { return with_fixed_crc(with_u32(valid(), RUN_COUNT_AT, SAMPLE_TICKS + 1)); },
     "more tick runs"},
    {"runs short of its ticks", [] { return with_fixed_crc(with_u32(valid(), TICKS_AT, SAMPLE_TICKS + 1)); },
     "its tick runs hold 20204 ticks, not 20205"},
    {"a run of no ticks", [] { return encoded_with([](Replay& r) { r.runs[1].count = 0; }); },
     "tick run 2 is not one"},
    {"a shown flag of 2", [] { return with_fixed_crc(with_byte(valid(), FIRST_RUN_AT + 1, 2)); },
     "tick run 1 is not one"},
    {"difficulty 3", [] { return encoded_with([](Replay& r) { r.start.difficulty = 3; }); },
     "its difficulty is 3, outside 0..2"},
    {"stage 3", [] { return encoded_with([](Replay& r) { r.start.stage = 3; }); }, "its start stage is 3"},
    {"practice boss 5", [] { return with_fixed_crc(with_byte(valid(), PRACTICE_AT, 5)); },
     "its practice boss is 5, outside 0..4"},
    {"a speed never offered", [] { return with_fixed_crc(with_byte(valid(), SPEED_AT, 50)); },
     "its speed is 50%, which the game never offers"},
    {"side 2", [] { return encoded_with([](Replay& r) { r.start.carried.side = 2; }); }, "its side is 2"},
    {"key 127", [] { return encoded_with([](Replay& r) { r.start.carried.bindings[4] = 127; }); },
     "its key scancode is 127, outside 1..126"},
    {"key 0", [] { return encoded_with([](Replay& r) { r.start.carried.bindings[0] = 0; }); },
     "its key scancode is 0"},
    {"a random state placed past its words",
     [] { return encoded_with([](Replay& r) { r.start.random.state[0] = 3 + 5 * 31; }); },
     "its random generator's state is not one the library makes"},
    {"a random state of another generator type",
     [] { return encoded_with([](Replay& r) { r.start.random.state[0] = 4; }); },
     "its random generator's state is not one the library makes"},
    {"a random state with a negative place",
     [] { return encoded_with([](Replay& r) { r.start.random.state[0] = 0xFFFFFFFDu; }); },
     "its random generator's state is not one the library makes"},
    {"ticks past a day", [] {
         return encoded_with([](Replay& r) {
             // Adding MAX_REPLAY_TICKS to the last run puts the total past the longest game, and
             // the checksums are resized to match, so only the length is at fault.
             r.runs.back().count += MAX_REPLAY_TICKS;
             r.checksums.resize(replay_checksum_count(r.ticks()));
         });
     }, "ticks, more than the 3456000 of the longest game"},
    {"more spawns than a replay may hold", [] {
         return encoded_with([](Replay& r) {
             // This makes MAX_REPLAY_SPAWNS + 1 spawns, 1001 by the expected text, with the added
             // ones copied from the first spawn.
             r.start.scenario.spawns.resize(MAX_REPLAY_SPAWNS + 1, r.start.scenario.spawns[0]);
         });
     }, "it places 1001 enemies by hand, more than the 1000"},
    {"a grid scroll of 25", [] { return encoded_with([](Replay& r) { r.start.carried.small_grid_scroll = 25; }); },
     "its small grid scroll is 25"},
    {"a transposition far off the scale",
     [] { return encoded_with([](Replay& r) { r.start.carried.track_transpose[2] = -5000; }); },
     "its track transposition is -5000"},
    {"an ending that is none", [] { return with_fixed_crc(with_byte(valid(), ENDING_AT, 3)); },
     "its ending is 3, outside 0..2"},
    {"a music flag of 2", [] { return with_fixed_crc(with_byte(valid(), MUSIC_AT, 2)); },
     "its sound flags are not flags"},
    {"an armed flag of 2", [] { return with_fixed_crc(with_byte(valid(), SCENARIO_AT, 2)); },
     "its scenario's flags are not flags"},
    {"an invulnerable flag of 2", [] { return with_fixed_crc(with_byte(valid(), SCENARIO_AT + 5, 2)); },
     "its scenario's flags are not flags"},
    {"weapon kind 4",
     [] { return encoded_with([](Replay& r) { r.start.scenario.weapons->kind[1] = 4; }); },
     "its weapon kind is 4, outside 0..3"},
    {"weapon power 6",
     [] { return encoded_with([](Replay& r) { r.start.scenario.weapons->power[0] = 6; }); },
     "its weapon power is 6, outside 0..5"},
    {"billions of spawns", [] { return with_fixed_crc(with_u32(valid(), SPAWN_COUNT_AT, 0xFFFFFFFFu)); },
     "it places 4294967295 enemies by hand, more than the 1000"},
    {"more spawns than its bytes hold",
     [] { return with_fixed_crc(with_u32(valid(), SPAWN_COUNT_AT, MAX_REPLAY_SPAWNS)); },
     "it ends early: its 1000 spawns cannot fit"},
    {"a type never made",
     [] { return encoded_with([](Replay& r) { r.start.scenario.spawns[0].type = static_cast<EnemyTypeId>(5); }); },
     "it spawns enemy type 5, which the game never makes"},
    {"a type past the last",
     [] { return encoded_with([](Replay& r) { r.start.scenario.spawns[1].type = static_cast<EnemyTypeId>(200); }); },
     "it spawns enemy type 200"},
    {"spawn side 2", [] { return encoded_with([](Replay& r) { r.start.scenario.spawns[0].side = 2; }); },
     "its spawn side is 2, outside 0..1"},
    {"a spawn far out", [] { return encoded_with([](Replay& r) { r.start.scenario.spawns[1].y = -100001; }); },
     "its spawn y is -100001"},
    {"a spawn before the first tick", [] { return encoded_with([](Replay& r) { r.start.scenario.spawns[0].tick = 0; }); },
     "its spawn tick is 0"},
    {"a spawn tick past 31 bits",
     [] { return with_fixed_crc(with_u32(valid(), SPAWN_COUNT_AT + 4 + 10, 0x80000000u)); },
     "its spawn tick is -2147483648"},
    {"spawns out of order",
     [] { return encoded_with([](Replay& r) { std::swap(r.start.scenario.spawns[0], r.start.scenario.spawns[1]); }); },
     "its spawns are not in the order of their ticks"},
};

TEST(ReplayFile, RefusesBadFilesSayingWhy)
{
    for (const BadFile& bad : bad_files) {
        SCOPED_TRACE(bad.name);
        // bytes() is called here, so each case's file is made fresh.
        const ReplayReading reading = decode_replay(bad.bytes(), SAMPLE_VERSION);
        EXPECT_FALSE(reading.replay);
        // Only a piece of the reason is matched, so the words and numbers around it may change.
        EXPECT_NE(reading.problem.find(bad.problem), std::string::npos) << reading.problem;
    }
}

// Each test gets a new temporary directory of its own, and TearDown removes it together with
// whatever the test left in it.
class ReplayFiles : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vt-replays-XXXXXX").string();
        // mkdtemp replaces the X's in pattern with the name it made, so pattern holds the real
        // path afterwards; if mkdtemp fails, SetUp stops the test.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        directory_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(directory_); }

    // An empty name gives the directory itself, which the tests below use to count its entries and
    // as a file that is not plain.
    std::string path(const char* name) const { return (directory_ / name).string(); }

private:
    std::filesystem::path directory_;
};

TEST_F(ReplayFiles, AWrittenReplayReadsBackAndReplacesTheLastOne)
{
    const std::string file = path("last_game.vtr");
    // An older file is already there, so the write must replace it.
    std::ofstream(file) << "an older game";
    // The result is false when the write worked.
    ASSERT_FALSE(write_replay_file(file, sample_replay()));
    const ReplayReading reading = read_replay_file(file, SAMPLE_VERSION);
    ASSERT_TRUE(reading.replay) << reading.problem;
    EXPECT_EQ(*reading.replay, sample_replay());
    // Exactly one entry remains, the replay itself, with no other file left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path("")), {}), 1);
}

TEST_F(ReplayFiles, RefusesWhatCannotBeAReplayBeforeReadingIt)
{
    const std::string huge = path("huge.vtr");
    std::ofstream(huge) << valid();
    // A file one byte over MAX_REPLAY_FILE_BYTES, 16777216 by the expected text, is refused for
    // its size.
    std::filesystem::resize_file(huge, MAX_REPLAY_FILE_BYTES + 1);
    EXPECT_NE(read_replay_file(huge, SAMPLE_VERSION).problem.find("it is larger than the 16777216 bytes"),
              std::string::npos);
    EXPECT_NE(read_replay_file(path("none.vtr"), SAMPLE_VERSION).problem.find("it cannot be opened"),
              std::string::npos);
    // The directory itself is refused as not a plain file.
    EXPECT_NE(read_replay_file(path(""), SAMPLE_VERSION).problem.find("it is not a plain file"), std::string::npos);
    // A pipe nobody writes to, and a device without end, are refused at once.
    const std::string pipe = path("pipe.vtr");
    // The mode 0600 lets only the owner read and write the pipe; the test ends if the pipe cannot
    // be made.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_NE(read_replay_file(pipe, SAMPLE_VERSION).problem.find("it is not a plain file"), std::string::npos);
    // /dev/zero is a device, so it is refused for its kind rather than read.
    EXPECT_NE(read_replay_file("/dev/zero", SAMPLE_VERSION).problem.find("it is not a plain file"), std::string::npos);
}

} // namespace
