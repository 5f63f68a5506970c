/*
 * Parses the player's score-server setting into a host and a port, or into a short reason it is
 * none; every failure returns through refusal with no address.
 */
#include "online/score_server.h"

#include <charconv>

namespace {

constexpr std::string_view PLAIN_SCHEME = "http://";
constexpr int PLAIN_PORT = 80;
constexpr int LAST_PORT = 65535;

ScoreServerReading refusal(std::string problem)
{
    return {std::nullopt, std::move(problem)};
}

} // namespace

ScoreServerReading read_score_server(std::string_view text)
{
    if (text.starts_with(PLAIN_SCHEME))
        text.remove_prefix(PLAIN_SCHEME.size());
    else if (text.find("://") != std::string_view::npos)
        return refusal("only http:// is spoken");
    // A path after the address names nothing: the game posts to the API's own.
    if (text.ends_with('/'))
        text.remove_suffix(1);
    if (text.find('/') != std::string_view::npos)
        return refusal("a path follows the host");

    std::string_view host = text;
    std::string_view port;
    // A bracketed IPv6 host is taken from between the brackets, so "[::1]:8040" yields host "::1"
    // and port "8040"; otherwise the last colon splits host from port.
    if (text.starts_with('[')) {
        const size_t close = text.find(']');
        if (close == std::string_view::npos)
            return refusal("the bracket after the IPv6 host is missing");
        host = text.substr(1, close - 1);
        const std::string_view rest = text.substr(close + 1);
        if (!rest.empty() && !rest.starts_with(':'))
            return refusal("something other than a port follows the IPv6 host");
        port = rest.empty() ? rest : rest.substr(1);
    } else if (const size_t colon = text.rfind(':'); colon != std::string_view::npos) {
        host = text.substr(0, colon);
        port = text.substr(colon + 1);
    }
    if (host.empty())
        return refusal("the host is missing");
    // Bracketed hosts skip this check, since an IPv6 host holds colons.
    if (host.find_first_of(" \t:[]@") != std::string_view::npos && !text.starts_with('['))
        return refusal("the host holds a space, a colon, a bracket or an @");

    int number = PLAIN_PORT;
    // A trailing colon with no digits still enters this check, so "host:" is refused rather than
    // given port 80.
    if (!port.empty() || text.ends_with(':')) {
        const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), number);
        if (port.empty() || error != std::errc() || end != port.data() + port.size() || number < 1 ||
            number > LAST_PORT)
            return refusal("the port is no number from 1 to 65535");
    }
    return {ScoreServerAddress{std::string(host), number}, ""};
}
