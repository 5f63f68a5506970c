#include "online/score_submission.h"

#include "online/http_client.h"
#include "online/json_answer.h"
#include "online/player_name.h"
#include "online/score_protocol.h"

#include <httplib.h>

namespace {

constexpr int CREATED = 201;
constexpr int OK = 200;

ScoreAnswer refused(const httplib::Response& response)
{
    return {false, std::nullopt, refusal_words(response, "the game")};
}

} // namespace

ScoreAnswer submit_score(std::string_view server, std::string_view name, const std::string& replay_bytes,
                         const SendLimits& limits)
{
    std::string problem;
    const std::unique_ptr<httplib::Client> client = score_server_client(server, limits, problem);
    if (!client)
        return {false, std::nullopt, problem};
    // The query is encoded here, whole; the library must not encode it again.
    client->set_url_encode(false);
    const std::string path = std::string(score_protocol::SUBMIT_PATH) + "?name=" + percent_encoded(player_name(name));
    const httplib::Result result = client->Post(path, replay_bytes, score_protocol::REPLAY_CONTENT_TYPE);
    if (!result)
        return {false, std::nullopt, words_for(result.error())};
    if (result->status != CREATED && result->status != OK)
        return refused(*result);
    return {true, json_whole_number(result->body, score_protocol::field::RANK), ""};
}

std::string score_notice(const ScoreAnswer& answer)
{
    if (!answer.entered)
        return "COULD NOT SEND SCORE";
    if (!answer.rank)
        return "SCORE SENT";
    return "SCORE SENT - RANK " + std::to_string(*answer.rank);
}
