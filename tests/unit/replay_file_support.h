#pragma once

#include "replay/replay_file.h"

#include <string>
#include <string_view>

// A replay with a value of every kind in it: a long run, runs of one tick,
// hidden and shown frames, every action bit, negative carried values, a
// random state with its high bits set and a scenario of every kind.
#define SAMPLE_VERSION "1.2 build 0123456789ab"
constexpr uint32_t SAMPLE_TICKS = 20204;
Replay sample_replay();

// Where the fields of the sample lie, as the format lays them out.
constexpr size_t FORMAT_AT = 4;
constexpr size_t VERSION_LENGTH_AT = 6;
constexpr size_t START_AT = 7 + std::string_view(SAMPLE_VERSION).size();
constexpr size_t RANDOM_STATE_AT = START_AT + 4;
constexpr size_t PRACTICE_AT = RANDOM_STATE_AT + 4 * RANDOM_STATE_WORDS + 2;
constexpr size_t MUSIC_AT = PRACTICE_AT + 1;
constexpr size_t SPEED_AT = MUSIC_AT + 2;
constexpr size_t SIDE_AT = SPEED_AT + 1;
constexpr size_t SCENARIO_AT = SIDE_AT + 66;
constexpr size_t SPAWN_COUNT_AT = SCENARIO_AT + 6;
constexpr size_t ENDING_AT = SPAWN_COUNT_AT + 4 + 2 * 14;
constexpr size_t TICKS_AT = ENDING_AT + 1;
constexpr size_t RUN_COUNT_AT = TICKS_AT + 4;
constexpr size_t FIRST_RUN_AT = RUN_COUNT_AT + 4;

// The file with its CRC made right again: damage that gets past the CRC.
std::string with_fixed_crc(std::string bytes);
