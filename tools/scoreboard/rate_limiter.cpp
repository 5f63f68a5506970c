/*
 * Token buckets keyed by client address, all behind one mutex. A bucket is refilled lazily, from
 * the time since it was last touched, when its address next asks. It is capped at a minute's
 * allowance and then charged one token.
 */
#include "rate_limiter.h"

#include <algorithm>
#include <cmath>

namespace {

// Past this many addresses, those back at a full allowance are forgotten,
// which changes nothing for them and bounds what the server holds.
constexpr size_t MOST_REMEMBERED_ADDRESSES = 10000;

} // namespace

RateLimiter::RateLimiter(int requests_per_minute) : capacity_(requests_per_minute), per_second_(requests_per_minute / 60.0)
{
}

double RateLimiter::tokens_now(const Bucket& bucket, Clock::time_point now) const
{
    const double seconds = std::chrono::duration<double>(now - bucket.filled_at).count();
    // At 60 a minute, a bucket at 0 regains one token each second, never beyond capacity.
    return std::min(capacity_, bucket.tokens + seconds * per_second_);
}

void RateLimiter::forget_full_buckets(Clock::time_point now)
{
    // A bucket back at capacity is the same as a fresh one, so erasing it loses nothing.
    std::erase_if(buckets_, [&](const auto& entry) { return tokens_now(entry.second, now) >= capacity_; });
}

int RateLimiter::seconds_to_wait(const std::string& address, Clock::time_point now)
{
    std::lock_guard lock(mutex_);
    if (buckets_.size() >= MOST_REMEMBERED_ADDRESSES)
        forget_full_buckets(now);
    // An address seen for the first time starts with a full bucket.
    const auto [entry, fresh] = buckets_.try_emplace(address, Bucket{capacity_, now});
    Bucket& bucket = entry->second;
    bucket.tokens = tokens_now(bucket, now);
    bucket.filled_at = now;
    if (bucket.tokens >= 1) {
        bucket.tokens -= 1;
        return 0;
    }
    // With 0.25 tokens at 1 a second, ceil(0.75) gives 1 s; the floor of 1 keeps a refusal from
    // ever reporting 0.
    return std::max(1, static_cast<int>(std::ceil((1 - bucket.tokens) / per_second_)));
}
