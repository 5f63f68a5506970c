#pragma once

#include <optional>
#include <string>
#include <string_view>

// Where the score server listens, as the player writes it in the settings:
// "HOST:PORT", "http://HOST:PORT" or "http://HOST" (port 80); an IPv6 host
// goes in brackets, "[::1]:8040".
struct ScoreServerAddress {
    std::string host;
    int port = 0;
};

// An address, or why the text is none: `problem` follows "it is no
// address: ".
struct ScoreServerReading {
    std::optional<ScoreServerAddress> address;
    std::string problem;
};

ScoreServerReading read_score_server(std::string_view text);
