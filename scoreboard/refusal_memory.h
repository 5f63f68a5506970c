#pragma once

#include "refusal.h"

#include <chrono>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

// The answers of verifications that refused a game, by the game's key, for
// a while: the same game sent again is refused from here at no cost. The
// oldest is forgotten first when it is full.
class RefusalMemory {
public:
    using Clock = std::chrono::steady_clock;

    RefusalMemory(size_t capacity, std::chrono::seconds kept_for);

    void remember(const std::string& key, const Refusal& refusal, Clock::time_point now);
    std::optional<Refusal> recall(const std::string& key, Clock::time_point now);
    size_t size();

private:
    struct Kept {
        std::string key;
        Refusal refusal;
        Clock::time_point until;
    };

    void forget_expired(Clock::time_point now);

    const size_t capacity_;
    const std::chrono::seconds kept_for_;
    std::mutex mutex_;
    // Oldest first.
    std::list<Kept> kept_;
    std::unordered_map<std::string, std::list<Kept>::iterator> by_key_;
};
