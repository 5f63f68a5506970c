#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

// Requests per client address: a bucket of a minute's allowance that
// refills evenly, so a client may come in a burst and then keeps to the
// rate.
class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;

    explicit RateLimiter(int requests_per_minute);

    // 0 when the request may go ahead, else the whole seconds until it may.
    int seconds_to_wait(const std::string& address, Clock::time_point now);

private:
    struct Bucket {
        double tokens;
        Clock::time_point filled_at;
    };

    void forget_full_buckets(Clock::time_point now);
    double tokens_now(const Bucket& bucket, Clock::time_point now) const;

    const double capacity_;
    const double per_second_;
    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
};
