#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

// An allowance per client address that refills evenly up to a full one,
// so a client may come in a burst and then keeps to the rate: requests a
// minute, or verification CPU-seconds an hour.
class AddressBuckets {
public:
    using Clock = std::chrono::steady_clock;

    AddressBuckets(double capacity, std::chrono::seconds refill_period);

    // Takes one from the address's allowance: 0 when there was one, else
    // the whole seconds until there is, and nothing is taken.
    int take_one(const std::string& address, Clock::time_point now);
    // 0 while the address has something left, else the whole seconds until
    // it has; takes nothing.
    int seconds_until_any(const std::string& address, Clock::time_point now);
    // Takes what was spent, which may leave the allowance below nothing.
    void spend(const std::string& address, double amount, Clock::time_point now);

private:
    struct Bucket {
        double level;
        Clock::time_point filled_at;
    };

    Bucket& refilled(const std::string& address, Clock::time_point now);
    int seconds_until(const Bucket& bucket, double level) const;
    double level_now(const Bucket& bucket, Clock::time_point now) const;

    const double capacity_;
    const double per_second_;
    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
};
