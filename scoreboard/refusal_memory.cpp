/*
 * Keeps refusals in a list ordered by insertion, with a map from key to list position. Remembering
 * a key again moves it to the back with a fresh expiry, and both calls drop expired or excess
 * entries from the front under one mutex.
 */
#include "refusal_memory.h"

RefusalMemory::RefusalMemory(size_t capacity, std::chrono::seconds kept_for) : capacity_(capacity), kept_for_(kept_for)
{
}

void RefusalMemory::forget_expired(Clock::time_point now)
{
    // Every entry lives the same kept_for_, so list order is expiry order and only the front needs
    // checking. With capacity 2, a third key drops the oldest.
    while (!kept_.empty() && (kept_.front().until <= now || kept_.size() > capacity_)) {
        by_key_.erase(kept_.front().key);
        kept_.pop_front();
    }
}

void RefusalMemory::remember(const std::string& key, const Refusal& refusal, Clock::time_point now)
{
    // A capacity of 0 stores nothing, so recall never finds a key.
    if (capacity_ == 0)
        return;
    std::lock_guard lock(mutex_);
    if (const auto found = by_key_.find(key); found != by_key_.end()) {
        kept_.erase(found->second);
        by_key_.erase(found);
    }
    kept_.push_back({key, refusal, now + kept_for_});
    // List iterators stay valid when other entries are erased, so the map's positions hold.
    by_key_[key] = std::prev(kept_.end());
    forget_expired(now);
}

std::optional<Refusal> RefusalMemory::recall(const std::string& key, Clock::time_point now)
{
    std::lock_guard lock(mutex_);
    forget_expired(now);
    const auto found = by_key_.find(key);
    if (found == by_key_.end())
        return std::nullopt;
    return found->second->refusal;
}

size_t RefusalMemory::size()
{
    std::lock_guard lock(mutex_);
    return kept_.size();
}
