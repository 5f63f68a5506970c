#pragma once

#include "database.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A verified game as it is kept: every figure from the server's own run.
struct GameRecord {
    std::string name;
    int difficulty = 0;
    int start_stage = 0;
    int stage_reached = 0;
    int score = 0;
    int64_t ticks = 0;
    std::string ending;
    // Seconds since 1970 when it was entered.
    int64_t entered_at = 0;
    std::string game_version;
    std::string replay_sha256;
    // The verifier's hash of what was played (see VerifiedGame).
    std::string played_sha256;
    std::string replay;
};

// A game entered, or the entry it repeats.
struct Entering {
    int64_t id = 0;
    bool entered = false;
};

// One row of a table, in rank order.
struct TableRow {
    int rank = 0;
    int64_t id = 0;
    std::string name;
    int score = 0;
    int start_stage = 0;
    int stage_reached = 0;
    std::string ending;
    int64_t ticks = 0;
    int64_t entered_at = 0;
};

// The games, in either store. Nothing but the store holds them, so any
// number of servers may share one PostgreSQL database.
class ScoreStore {
public:
    // Brings the schema up to date first; throws when the store cannot be
    // opened or is newer than this program.
    explicit ScoreStore(std::unique_ptr<Database> database);

    // The entry whose replay has exactly these bytes.
    std::optional<int64_t> entry_with_replay(const std::string& sha256);
    // Enters the game unless its replay, or the game it plays, is entered
    // already: then the entry it repeats.
    Entering add(const GameRecord& game);
    // Games rank by score, then by who came first.
    int rank(int difficulty, int score, int64_t id);
    std::vector<TableRow> top(int difficulty, int limit);
    std::optional<std::string> replay(int64_t id);
    // How many games each difficulty holds; a difficulty without one is
    // left out. Also what asks the store whether it answers at all.
    std::map<int, int64_t> games_per_difficulty();

private:
    std::unique_ptr<Database> database_;
};
