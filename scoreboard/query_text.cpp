/*
 * Looks up one name in a URL query. The query is split into pairs on '&' and each pair on the
 * first '='. Names and values are compared and returned after '+' and percent-decoding.
 */
#include "query_text.h"

namespace {

int hex_digit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A malformed escape stands for itself, as browsers read one.
std::string decoded(std::string_view text)
{
    std::string plain;
    for (size_t i = 0; i < text.size(); i++) {
        if (text[i] == '+') {
            plain += ' ';
            continue;
        }
        // An escape needs two characters after the '%': in "%4" at the end, or in "%zz", the '%'
        // is kept literally.
        const int high = text[i] == '%' && i + 2 < text.size() ? hex_digit(text[i + 1]) : -1;
        const int low = high >= 0 ? hex_digit(text[i + 2]) : -1;
        if (low < 0) {
            plain += text[i];
            continue;
        }
        plain += static_cast<char>(high * 16 + low);
        // Skips the two hex digits just consumed.
        i += 2;
    }
    return plain;
}

} // namespace

std::optional<std::string> query_value(std::string_view query, std::string_view name)
{
    while (!query.empty()) {
        const size_t end = query.find('&');
        const std::string_view pair = query.substr(0, end);
        const size_t equals = pair.find('=');
        // Names are decoded before comparing, so "a%62=1" answers "ab"; the first matching pair
        // wins.
        if (decoded(pair.substr(0, equals)) == name)
            return equals == std::string_view::npos ? std::string() : decoded(pair.substr(equals + 1));
        if (end == std::string_view::npos)
            break;
        query.remove_prefix(end + 1);
    }
    return std::nullopt;
}
