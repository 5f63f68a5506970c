#pragma once

#include <string>
#include <string_view>

// The longest name a score table shows, as the score server trims it too.
constexpr size_t PLAYER_NAME_LENGTH = 16;
// For a player who set no name, or none with a printable letter in it.
constexpr const char* DEFAULT_PLAYER_NAME = "PLAYER";

// The name as the tables show it: printable ASCII only (the game's font has
// no other letters), no spaces at either end, at most PLAYER_NAME_LENGTH
// characters.
std::string player_name(std::string_view setting);

// `text` fit for a URL's query: every byte but letters, digits and "-._~"
// as %XX.
std::string percent_encoded(std::string_view text);
