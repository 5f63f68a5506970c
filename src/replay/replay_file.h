#pragma once

#include "core/game_speed.h"
#include "core/game_state.h"
#include "core/player_state.h"
#include "core/random.h"
#include "player/held_actions.h"
#include "replay/scenario.h"
#include "sound/ambience_tables.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Every game is kept as a replay: what it began from, what was held and
// shown on every tick, and the state checksum along the way, so that a
// replay either plays its game again exactly or names the tick where it
// cannot.
//
// The file, little-endian throughout:
//   "VTRP", format version (u16), the game's version (u8 length, then text)
//   seed (u32), the random generator's state (32 x u32), difficulty,
//   start stage, practice boss (u8 each; 0: an ordinary game),
//   music, effects (u8 each), speed (u8: percent of the full tick rate;
//   from format 5)
//   carried over: side, tick counter (u8 each), three high scores (i32),
//   eight key scancodes (u8), four track volumes and four transpositions
//   (i32), small grid scroll and the two sways (i32)
//   the scenario: armed (u8: 0 or 1), the two weapons' kind and power (u8
//   each), invulnerable (u8: 0 or 1), spawns (u32), then each spawn: type,
//   side (u8 each), x, y (i32), tick (u32)
//   ending (u8), ticks (u32), tick runs (u32), then each run: held actions
//   (u8), shown (u8: 0 or 1), ticks in the run (unsigned LEB128, 1 or more)
//   the state checksums (u64), as many as the ticks call for
//   CRC-32 of everything before it (u32)

constexpr int REPLAY_FORMAT_VERSION = 5;
// The state checksum is kept after the new game's set-up, after every 50th
// tick and after the last tick.
constexpr int REPLAY_CHECKSUM_INTERVAL = 50;
// What a replay may hold. The longest game is a day of play (twenty-four
// hours of 40 ticks a second); its file, with the keys changing on every
// tick, stays below the largest file. A file is read whole: anything larger
// is refused before it is read.
constexpr uint32_t MAX_REPLAY_TICKS = 24 * 60 * 60 * TICKS_PER_SECOND;
constexpr uint64_t MAX_REPLAY_FILE_BYTES = 16u << 20;
constexpr uint32_t MAX_REPLAY_SPAWNS = 1000;
// Far beyond what the music makes, for the two values that are only carried.
constexpr int MAX_CARRIED_TRACK_VALUE = 1000;

// What a new game takes over from whatever ran before it in the program:
// games played since start-up leave these as they were, and the state
// checksum covers them. (The key bindings and high scores do not change a
// game's course, but the checksum covers them too.)
struct CarriedOver {
    int side = 0;
    int tick_count = 0;
    std::array<int, DIFFICULTY_COUNT> high_scores{};
    std::array<int, KEY_BINDING_COUNT> bindings{};
    std::array<int, TRACK_COUNT> track_volume{};
    std::array<int, TRACK_COUNT> track_transpose{};
    int small_grid_scroll = 0;
    int large_grid_sway = 0;
    int small_grid_sway = 0;

    bool operator==(const CarriedOver&) const = default;
};

// Everything a recorded game began from, besides the new game's set-up.
struct ReplayStart {
    std::string game_version;
    RandomPosition random;
    int difficulty = 1;
    int stage = 1;
    // NO_PRACTICE, or the boss a practice game fought alone: such a game is
    // no match for a whole one, whatever its score.
    int practice_boss = NO_PRACTICE;
    // Whether the music sequencer and the effects ran (see sound_init.h).
    bool music = false;
    bool effects = false;
    // The wall-clock pace it was played at (see game_speed.h): the viewer
    // plays it so, and an assisted game ranks nowhere.
    int speed = FULL_SPEED;
    CarriedOver carried;
    // Only the simulator's runs have one.
    Scenario scenario;

    bool operator==(const ReplayStart&) const = default;
};

enum class GameEnding : uint32_t { GAME_OVER, WON, LEFT };

// Ticks in a row with the same input.
struct TickRun {
    TickInput input;
    uint32_t count = 0;

    bool operator==(const TickRun&) const = default;
};

struct Replay {
    ReplayStart start;
    GameEnding ending = GameEnding::LEFT;
    std::vector<TickRun> runs;
    std::vector<uint64_t> checksums;

    uint64_t ticks() const;
    bool operator==(const Replay&) const = default;
};

// How many checksums a game of `ticks` ticks keeps, and after which tick
// the n-th of them was taken (0: after the set-up).
uint64_t replay_checksum_count(uint64_t ticks);
bool replay_checksum_due(uint64_t tick, uint64_t last_tick);

std::string encode_replay(const Replay& replay);

// A replay, or why there is none: `problem` says what is wrong with the
// file ("it ends early, in its header"), to follow its name.
struct ReplayReading {
    std::optional<Replay> replay;
    std::string problem;
};

// Reads a replay made by the game of version `version`; every length is
// checked against the bytes there are before it is used.
ReplayReading decode_replay(std::string_view bytes, std::string_view version);
ReplayReading read_replay_file(const std::string& path, std::string_view version);
// Who made a replay, read from the head of its file alone, so that a replay
// of another version can be told from a damaged one before it is decoded;
// nothing when the head is not a replay's.
struct ReplayMaker {
    int format = 0;
    std::string game_version;
};
std::optional<ReplayMaker> replay_maker(std::string_view bytes);
// Replaces the file whole, or says why it could not.
std::optional<std::string> write_replay_file(const std::string& path, const Replay& replay);
