#pragma once

#include "refusal.h"

#include "replay/replay_file.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// What the request thread learns of a submitted replay before any tick is
// played: enough to refuse most bad submissions cheaply.
struct ScreenedReplay {
    int difficulty = 0;
    int start_stage = 0;
    uint64_t ticks = 0;
    // The file's bytes, and what they say of the game with every choice of
    // encoding and every field that cannot change its verdict made one: two
    // files with the same key get the same verdict.
    std::string sha256;
    std::string key;
};

// A decoded replay is a whole game played from the menu, short enough to
// verify, or the refusal that says why not. The verifier asks again.
std::optional<Refusal> refusal_of_replay(const Replay& replay);

// Decodes the bytes as this build of the game reads them; 409 for another
// version, 400 for damage, 422 for what is no whole game.
std::variant<Refusal, ScreenedReplay> screen_submission(std::string_view bytes, const char* version);

// A name as the tables show it: printable ASCII only, spaces trimmed at
// both ends, at most 16 characters; ANONYMOUS when nothing is left.
std::string table_name(std::string_view asked);

// Lower-case hex SHA-256 of the bytes: two submissions of the same replay
// have the same one.
std::string sha256_hex(std::string_view bytes);
std::string hex_of(std::string_view bytes);
