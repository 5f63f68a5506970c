#pragma once

#include <httplib.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct SendLimits;

// Why a request got no answer, in the words of the rest of the game.
std::string words_for(httplib::Error error);

// What a server says goes to a terminal: nothing in it may steer it.
std::string printable(std::string text);

// "the server refused the game (status 409: the reason); it asks to try
// again in 5 s", with `what` in place of "the game".
std::string refusal_words(const httplib::Response& response, const char* what);

// A client of the score server `server` names (see score_server.h) with
// these limits, or nothing with `problem` saying why the text is no address.
std::unique_ptr<httplib::Client> score_server_client(std::string_view server, const SendLimits& limits,
                                                     std::string& problem);

// The server's answer with its body whole, or why there is none.
struct CappedAnswer {
    std::optional<httplib::Response> answer;
    std::string reason;
};
// Sends `request` and takes the answer's body only up to `most` bytes:
// past that it is given up at once, so a server that never stops sending
// costs the game no more than that. `what` names the body in the reason.
CappedAnswer send_capped(httplib::Client& client, httplib::Request request, size_t most, const char* what);
