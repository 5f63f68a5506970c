#pragma once

#include <cstdint>

// What the server takes, and how much work one submission may cost it.

// The largest replay accepted: a game of hours with busy hands stays far
// below it.
constexpr uint64_t MAX_SUBMISSION_BYTES = 1u << 20;
// The longest game verified: three hours at 40 ticks a second. Longer ones
// are refused before a tick is played.
constexpr uint64_t MAX_VERIFIED_TICKS = 3 * 60 * 60 * 40;
// What a name shows on the tables.
constexpr int MAX_NAME_CHARACTERS = 16;
constexpr const char* NAMELESS_PLAYER = "ANONYMOUS";
// What /api/scores answers when no limit is asked, and the most it answers.
constexpr int DEFAULT_SCORE_LIMIT = 10;
constexpr int MAX_SCORE_LIMIT = 100;
// The rows each table of the page shows.
constexpr int PAGE_TABLE_ROWS = 20;
// The ranks of each table whose games have videos: only these are ever
// made, so no client can have the whole store made.
constexpr int VIDEO_RANKS = 10;
