#pragma once

#include <httplib.h>

#include <memory>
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
