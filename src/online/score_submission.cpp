#include "online/score_submission.h"

#include "online/json_answer.h"
#include "online/player_name.h"
#include "online/score_server.h"

#include <httplib.h>

namespace {

constexpr const char* SUBMIT_PATH = "/api/games?name=";
constexpr const char* REPLAY_TYPE = "application/x-vorantine-replay";
constexpr int CREATED = 201;
constexpr int OK = 200;

// Why a request got no answer, in the words of the rest of the game.
struct ErrorWords {
    httplib::Error error;
    const char* words;
};
constexpr ErrorWords error_words[] = {
    {httplib::Error::Connection, "no connection (nothing listens there, or the host is unknown)"},
    {httplib::Error::ConnectionTimeout, "no connection within the time allowed"},
    {httplib::Error::BindIPAddress, "no local address to connect from"},
    {httplib::Error::Read, "no answer within the time allowed, or the connection broke"},
    {httplib::Error::Write, "the game could not be written to the connection"},
};

std::string words_for(httplib::Error error)
{
    for (const ErrorWords& entry : error_words)
        if (entry.error == error)
            return entry.words;
    return "the request failed (" + httplib::to_string(error) + ")";
}

// What a server says goes to a terminal: nothing in it may steer it.
std::string printable(std::string text)
{
    for (char& c : text)
        if (c < ' ' || c > '~')
            c = '?';
    return text;
}

ScoreAnswer refused(const httplib::Response& response)
{
    std::string reason = "the server refused the game (status " + std::to_string(response.status);
    if (const std::optional<std::string> error = json_text(response.body, "error"))
        reason += ": " + *error;
    reason += ")";
    if (response.has_header("Retry-After"))
        reason += "; it asks to try again in " + response.get_header_value("Retry-After") + " s";
    return {false, std::nullopt, printable(reason)};
}

} // namespace

ScoreAnswer submit_score(std::string_view server, std::string_view name, const std::string& replay_bytes,
                         const SendLimits& limits)
{
    const ScoreServerReading reading = read_score_server(server);
    if (!reading.address)
        return {false, std::nullopt, "it is no address: " + reading.problem};

    httplib::Client client(reading.address->host, reading.address->port);
    client.set_connection_timeout(limits.connect);
    client.set_write_timeout(limits.write);
    client.set_read_timeout(limits.read);
    // The query is encoded here, whole; the library must not encode it again.
    client.set_url_encode(false);
    const std::string path = SUBMIT_PATH + percent_encoded(player_name(name));
    const httplib::Result result = client.Post(path, replay_bytes, REPLAY_TYPE);
    if (!result)
        return {false, std::nullopt, words_for(result.error())};
    if (result->status != CREATED && result->status != OK)
        return refused(*result);
    return {true, json_whole_number(result->body, "rank"), ""};
}

std::string score_notice(const ScoreAnswer& answer)
{
    if (!answer.entered)
        return "COULD NOT SEND SCORE";
    if (!answer.rank)
        return "SCORE SENT";
    return "SCORE SENT - RANK " + std::to_string(*answer.rank);
}
