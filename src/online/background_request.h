#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <thread>

// What a request is to whoever only waits for it to end.
class BackgroundWork {
public:
    virtual ~BackgroundWork() = default;
    virtual bool done() const = 0;
};

// One request to the score server run off the caller's thread, so a frame
// never waits for the network. Going joins the thread, which the request's
// own limits bound.
template <typename Answer>
class BackgroundRequest : public BackgroundWork {
public:
    explicit BackgroundRequest(std::function<Answer()> ask)
        : thread_([this, ask = std::move(ask)] {
              answer_ = ask();
              done_.store(true, std::memory_order_release);
          })
    {
    }
    ~BackgroundRequest() override { thread_.join(); }
    BackgroundRequest(const BackgroundRequest&) = delete;
    BackgroundRequest& operator=(const BackgroundRequest&) = delete;

    bool done() const override { return done_.load(std::memory_order_acquire); }
    // The answer once it has come, and only once.
    std::optional<Answer> take()
    {
        if (!done() || taken_)
            return std::nullopt;
        taken_ = true;
        return std::move(answer_);
    }

private:
    Answer answer_{};
    std::atomic<bool> done_{false};
    bool taken_ = false;
    std::thread thread_;
};
