/*
 * Turns the score server's text and httplib's outcomes into clients and plain words: a client is
 * built from the server text with the send limits' timeouts, a send keeps the answer's body under
 * a cap, and each way a request can end gets a phrase, with text from the server made printable
 * before it is shown.
 */
#include "online/http_client.h"

#include "online/json_answer.h"
#include "online/score_protocol.h"
#include "online/score_server.h"
#include "online/request_limits.h"

namespace {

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

} // namespace

std::string words_for(httplib::Error error)
{
    for (const ErrorWords& entry : error_words)
        if (entry.error == error)
            return entry.words;
    // An error not in the table is named by httplib's own to_string.
    return "the request failed (" + httplib::to_string(error) + ")";
}

std::string printable(std::string text)
{
    for (char& c : text)
        if (c < ' ' || c > '~')
            c = '?';
    return text;
}

std::string refusal_words(const httplib::Response& response, const char* what)
{
    std::string reason = std::string("the server refused ") + what + " (status " + std::to_string(response.status);
    if (const std::optional<std::string> error = json_text(response.body, score_protocol::field::ERROR))
        reason += ": " + *error;
    reason += ")";
    if (response.has_header("Retry-After"))
        reason += "; it asks to try again in " + response.get_header_value("Retry-After") + " s";
    // The whole reason goes through printable, since the error text and the Retry-After value come
    // from the server.
    return printable(reason);
}

std::unique_ptr<httplib::Client> score_server_client(std::string_view server, const SendLimits& limits,
                                                     std::string& problem)
{
    const ScoreServerReading reading = read_score_server(server);
    if (!reading.address) {
        problem = "it is no address: " + reading.problem;
        return nullptr;
    }
    auto client = std::make_unique<httplib::Client>(reading.address->host, reading.address->port);
    client->set_connection_timeout(limits.connect);
    client->set_write_timeout(limits.write);
    client->set_read_timeout(limits.read);
    return client;
}

CappedAnswer send_capped(httplib::Client& client, httplib::Request request, size_t most, const char* what)
{
    std::string bytes;
    bool too_large = false;
    request.content_receiver = [&](const char* data, size_t length, uint64_t, uint64_t) {
        // Checked before each chunk is kept: with most at 4096, a 3000-byte chunk is kept, and a
        // following 2000-byte one makes 5000, so the receiver returns false and the transfer
        // stops.
        too_large = bytes.size() + length > most;
        if (!too_large)
            bytes.append(data, length);
        return !too_large;
    };
    httplib::Result result = client.send(request);
    // Checked before the result, since stopping the transfer makes the send fail as well.
    if (too_large)
        return {std::nullopt, std::string(what) + " is larger than " + std::to_string(most) + " bytes"};
    if (!result)
        return {std::nullopt, words_for(result.error())};
    // The receiver took the body, so it is put into the response here.
    result->body = std::move(bytes);
    return {std::move(*result), ""};
}
