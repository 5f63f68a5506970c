#pragma once

#include <cstdint>
#include <string>

// Why a request is not served: the HTTP status and a reason in words.
struct Refusal {
    int status = 0;
    std::string reason;
    // Seconds to wait before asking again, for the statuses that say so.
    int retry_after = 0;
    // The entry a game repeats, for a refusal that names one.
    int64_t entry = 0;
};

// The statuses a submission is refused with.
constexpr int STATUS_DAMAGED = 400;
constexpr int STATUS_NOT_FOUND = 404;
constexpr int STATUS_CONFLICT = 409;
constexpr int STATUS_TOO_LARGE = 413;
constexpr int STATUS_NOT_A_GAME = 422;
constexpr int STATUS_TOO_MANY_REQUESTS = 429;
constexpr int STATUS_SERVER_FAULT = 500;
constexpr int STATUS_BUSY = 503;
constexpr int STATUS_CREATED = 201;
