#pragma once

#include "online/score_submission.h"

#include <atomic>
#include <list>
#include <string>
#include <thread>
#include <vector>

// Sends games to the score server off the caller's thread: each send runs
// on a thread of its own, so several games' answers may be awaited at once
// and none waits for another. Every thread is joined, at the latest when
// the sender goes, within the send limits.
class ScoreSender {
public:
    explicit ScoreSender(SendLimits limits = SCORE_SEND_LIMITS) : limits_(limits) {}
    ~ScoreSender() { wait_for_every_answer(); }
    ScoreSender(const ScoreSender&) = delete;
    ScoreSender& operator=(const ScoreSender&) = delete;

    // Starts sending and returns at once.
    void send(std::string server, std::string name, std::string replay_bytes);
    // The answers that came since the last call, in the order the games
    // were sent.
    std::vector<ScoreAnswer> take_answers();
    // Whether a send has not yet been answered.
    bool waiting() const;
    // Returns once every send has its answer (or has given up).
    void wait_for_every_answer();

private:
    struct Send {
        ScoreAnswer answer;
        // Set by the send's thread once `answer` is written.
        std::atomic<bool> done{false};
        std::thread thread;
    };

    SendLimits limits_;
    std::list<Send> sends_;
    std::vector<ScoreAnswer> answered_;
};
