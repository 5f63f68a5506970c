#pragma once

#include <chrono>

// How long a request to the score server may wait at each step.
struct SendLimits {
    std::chrono::milliseconds connect;
    std::chrono::milliseconds write;
    std::chrono::milliseconds read;
};
// The server plays a sent game back before it answers, a few seconds for a
// long one and more while it is busy with others' games, so a send's answer
// is given the longest.
constexpr SendLimits SCORE_SEND_LIMITS = {std::chrono::seconds(5), std::chrono::seconds(10), std::chrono::seconds(30)};
