/*
 * Keeps an allowance per address that refills lazily: each public call locks, brings that
 * address's bucket up to date through refilled, then takes, checks or spends against it.
 */
#include "address_buckets.h"

#include <algorithm>
#include <cmath>

namespace {

// Past this many addresses, those back at a full allowance are forgotten,
// which changes nothing for them and bounds what the server holds.
constexpr size_t MOST_REMEMBERED_ADDRESSES = 10000;

} // namespace

AddressBuckets::AddressBuckets(double capacity, std::chrono::seconds refill_period)
    : capacity_(capacity), per_second_(capacity / static_cast<double>(refill_period.count()))
{
}

double AddressBuckets::level_now(const Bucket& bucket, Clock::time_point now) const
{
    const double seconds = std::chrono::duration<double>(now - bucket.filled_at).count();
    // The level grows linearly since filled_at and is capped at capacity_, so a level that spend
    // drove below zero climbs back at the same rate.
    return std::min(capacity_, bucket.level + seconds * per_second_);
}

AddressBuckets::Bucket& AddressBuckets::refilled(const std::string& address, Clock::time_point now)
{
    // The sweep runs only at the bound and drops only full buckets; when none is full, the map
    // grows past the bound.
    if (buckets_.size() >= MOST_REMEMBERED_ADDRESSES)
        std::erase_if(buckets_, [&](const auto& entry) { return level_now(entry.second, now) >= capacity_; });
    Bucket& bucket = buckets_.try_emplace(address, Bucket{capacity_, now}).first->second;
    bucket.level = level_now(bucket, now);
    bucket.filled_at = now;
    return bucket;
}

int AddressBuckets::seconds_until(const Bucket& bucket, double level) const
{
    if (bucket.level >= level)
        return 0;
    // At 1 a second, a level of 0.25 needing 1 waits ceil(0.75) = 1 second; the floor of 1 keeps 0
    // meaning go ahead.
    return std::max(1, static_cast<int>(std::ceil((level - bucket.level) / per_second_)));
}

int AddressBuckets::take_one(const std::string& address, Clock::time_point now)
{
    std::lock_guard lock(mutex_);
    Bucket& bucket = refilled(address, now);
    const int wait = seconds_until(bucket, 1);
    if (wait == 0)
        bucket.level -= 1;
    return wait;
}

int AddressBuckets::seconds_until_any(const std::string& address, Clock::time_point now)
{
    std::lock_guard lock(mutex_);
    const Bucket& bucket = refilled(address, now);
    // The smallest positive double as the target makes a level at or below zero wait until it is
    // above zero.
    return bucket.level > 0 ? 0 : std::max(1, seconds_until(bucket, std::nextafter(0.0, 1.0)));
}

void AddressBuckets::spend(const std::string& address, double amount, Clock::time_point now)
{
    std::lock_guard lock(mutex_);
    refilled(address, now).level -= amount;
}
