#pragma once

#include "online/request_limits.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The server's answer to one game, or why there was none.
struct ScoreAnswer {
    bool entered = false;
    // The game's place in its table, when the server said it.
    std::optional<long long> rank;
    // Why the game was not entered, in printable ASCII: the server's own
    // reason with its status, or what went wrong on the way.
    std::string reason;
};

// The server's answer names an entry in a line or two: far more is no
// answer of a score server, and taking it is given up past this size.
constexpr size_t LARGEST_SUBMISSION_ANSWER = 64 << 10;

// Posts one kept game's replay file, whole, to the score server named by
// `server` (see score_server.h) under the player's name. Blocks for at most
// about the sum of the limits; opens no connection when `server` is no
// address.
ScoreAnswer submit_score(std::string_view server, std::string_view name, const std::string& replay_bytes,
                         const SendLimits& limits = SCORE_SEND_LIMITS);

// The menu's line for an answer: "SCORE SENT - RANK 3" or "COULD NOT SEND
// SCORE".
std::string score_notice(const ScoreAnswer& answer);
