#pragma once

#include "refusal.h"

#include <cstdint>
#include <string>
#include <variant>

// What the server's own run of a replay found: every figure it stores.
struct VerifiedGame {
    uint64_t ticks = 0;
    int score = 0;
    int stage_reached = 0;
    // "won", "lost" or "left".
    std::string ending;
    // What was played, whatever bytes told it: a hash of the state after
    // the set-up and after every tick. Two files that play the same game
    // have the same one.
    std::string identity;
};

// The game's state is global, so each replay is played in a child process:
// the server's own program started with VERIFIER_ARGUMENT reads the replay
// on standard input and answers in one line on standard output.
int run_verifier();

// The child's answer read back; a missing or garbled line is the server's
// fault, never the player's.
std::variant<Refusal, VerifiedGame> parse_verdict(const std::string& output);
