#pragma once

#include <httplib.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A score server on the loopback, on a port of the system's choosing, that
// answers every game as it is told to and keeps what it was sent.
class FakeScoreServer : public testing::Test {
protected:
    struct Answer {
        int status = 201;
        std::string body = R"({"id": 12, "rank": 3, "score": 4200})";
        std::string retry_after;
    };
    struct Received {
        std::string target;
        std::string name;
        std::string body;
        std::string content_type;
    };

    void SetUp() override
    {
        server_.Post("/api/games", [this](const httplib::Request& request, httplib::Response& response) {
            std::unique_lock lock(mutex_);
            received_.push_back({request.target, request.get_param_value("name"), request.body,
                                 request.get_header_value("Content-Type")});
            held_.wait(lock, [this] { return !holding_; });
            response.status = answer_.status;
            if (!answer_.retry_after.empty())
                response.set_header("Retry-After", answer_.retry_after);
            response.set_content(answer_.body, "application/json");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port_, 0);
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Once it has answered, its threads are all there and it can be
        // stopped: stopping a server not yet started would leave it to run.
        httplib::Client probe("127.0.0.1", port_);
        probe.set_connection_timeout(std::chrono::seconds(10));
        probe.set_read_timeout(std::chrono::seconds(10));
        const httplib::Result ready = probe.Get("/ready");
        ASSERT_TRUE(ready) << httplib::to_string(ready.error());
    }
    void TearDown() override
    {
        release();
        server_.stop();
        thread_.join();
    }

    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }
    void answer(Answer answer)
    {
        std::lock_guard lock(mutex_);
        answer_ = std::move(answer);
    }
    // Holds every answer back until release(), as a server busy verifying.
    void hold()
    {
        std::lock_guard lock(mutex_);
        holding_ = true;
    }
    void release()
    {
        {
            std::lock_guard lock(mutex_);
            holding_ = false;
        }
        held_.notify_all();
    }
    std::vector<Received> received()
    {
        std::lock_guard lock(mutex_);
        return received_;
    }

    int port_ = 0;

private:
    httplib::Server server_;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable held_;
    bool holding_ = false;
    Answer answer_;
    std::vector<Received> received_;
};
