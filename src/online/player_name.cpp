/*
 * Cleans a name setting into what the score tables show, and percent-encodes text for a URL query;
 * submit_score chains the two as percent_encoded(player_name(name)).
 */
#include "online/player_name.h"

namespace {

constexpr char FIRST_PRINTABLE = ' ';
constexpr char LAST_PRINTABLE = '~';

bool printable(char c)
{
    return c >= FIRST_PRINTABLE && c <= LAST_PRINTABLE;
}

bool unreserved(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

void trim_trailing_spaces(std::string& text)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
}

} // namespace

std::string player_name(std::string_view setting)
{
    std::string name;
    for (const char c : setting) {
        // Characters outside space..tilde are dropped, and so are spaces before the first kept
        // character, so " \tAB" becomes "AB".
        if (!printable(c) || (c == ' ' && name.empty()))
            continue;
        // The cap is checked before appending, so at most PLAYER_NAME_LENGTH characters are kept;
        // trailing spaces among them are trimmed afterwards.
        if (name.size() == PLAYER_NAME_LENGTH)
            break;
        name += c;
    }
    trim_trailing_spaces(name);
    return name.empty() ? DEFAULT_PLAYER_NAME : name;
}

std::string percent_encoded(std::string_view text)
{
    constexpr const char* HEX_DIGITS = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        if (unreserved(c)) {
            encoded += c;
            continue;
        }
        // The byte is made unsigned so that both halves index the hex digits within 0..15; a
        // space, 0x20, becomes "%20".
        const auto byte = static_cast<unsigned char>(c);
        encoded += '%';
        encoded += HEX_DIGITS[byte >> 4];
        encoded += HEX_DIGITS[byte & 0xF];
    }
    return encoded;
}
