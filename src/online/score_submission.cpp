/*
 * Posts one game's replay to the score server and words the result for the menu. A client built
 * from the server text sends the request through send_capped, which caps the answer's size. The
 * status then decides between an entered game, with its rank taken from the JSON body, and the
 * server's refusal.
 */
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
    httplib::Request request;
    request.method = "POST";
    request.path = std::string(score_protocol::SUBMIT_PATH) + "?name=" + percent_encoded(player_name(name));
    request.body = replay_bytes;
    request.set_header("Content-Type", score_protocol::REPLAY_CONTENT_TYPE);
    const CappedAnswer taken = send_capped(*client, std::move(request), LARGEST_SUBMISSION_ANSWER, "the answer");
    if (!taken.answer)
        return {false, std::nullopt, taken.reason};
    // Both 201 and 200 count as entered; any other status becomes a refusal in the server's own
    // words.
    if (taken.answer->status != CREATED && taken.answer->status != OK)
        return refused(*taken.answer);
    // A body with no whole-number rank still counts as entered, and its notice reads "SCORE SENT"
    // with no rank.
    return {true, json_whole_number(taken.answer->body, score_protocol::field::RANK), ""};
}

std::string score_notice(const ScoreAnswer& answer)
{
    if (!answer.entered)
        return "COULD NOT SEND SCORE";
    if (!answer.rank)
        return "SCORE SENT";
    return "SCORE SENT - RANK " + std::to_string(*answer.rank);
}
