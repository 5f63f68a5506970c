#pragma once

#include "online/request_limits.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One row of the score server's table of a difficulty.
struct OnlineEntry {
    long long rank = 0;
    long long id = 0;
    std::string name;
    long long score = 0;
    long long stage_reached = 0;
    bool won = false;
};

// The rows the game asks for: a screen's worth.
constexpr int ONLINE_TABLE_ROWS = 10;
// No kept game of the length the server takes comes near this.
constexpr size_t LARGEST_REPLAY_DOWNLOAD = 1 << 20;
// Ten rows of names of 16 characters come to about 3 KB: far more is no
// table of this game's.
constexpr size_t LARGEST_TABLE_ANSWER = 64 << 10;
// A table or a replay is small and the server answers from its store at
// once, so a look waits far less than a send.
constexpr SendLimits ONLINE_LOOK_LIMITS = {std::chrono::seconds(3), std::chrono::seconds(3), std::chrono::seconds(10)};

// The rows of the server's answer to GET /api/scores, or nothing when any
// row lacks a field the screen shows.
std::optional<std::vector<OnlineEntry>> read_score_table(std::string_view json);

// A table, or why there is none in printable ASCII; an answer over
// LARGEST_TABLE_ANSWER is given up as soon as it passes the size.
struct TableAnswer {
    std::optional<std::vector<OnlineEntry>> entries;
    std::string reason;
};
// Blocks for at most about the sum of the limits.
TableAnswer fetch_score_table(std::string_view server, int difficulty, const SendLimits& limits = ONLINE_LOOK_LIMITS);

// An entry's replay file, or why there is none; a body over
// LARGEST_REPLAY_DOWNLOAD is given up as soon as it passes the size.
struct ReplayDownload {
    std::optional<std::string> bytes;
    std::string reason;
};
ReplayDownload download_replay(std::string_view server, long long id, const SendLimits& limits = ONLINE_LOOK_LIMITS);

// "RANK 1  VEGA  12,340": what the viewer shows over an entry's game.
std::string entry_banner(const OnlineEntry& entry);
