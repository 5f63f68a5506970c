/*
 * Runs each score send on a thread of its own. Each Send record is written by its thread and is
 * read here only once its done flag shows that the answer is in. Finished answers collect in
 * answered_ until take_answers hands them out.
 */
#include "online/score_sender.h"

#include <algorithm>
#include <utility>

void ScoreSender::send(std::string server, std::string name, std::string replay_bytes)
{
    // A std::list keeps each Send at a fixed address while others are added or erased, so the
    // thread's reference stays valid.
    Send& send = sends_.emplace_back();
    send.thread = std::thread([&send, server = std::move(server), name = std::move(name),
                               replay = std::move(replay_bytes), limits = limits_] {
        send.answer = submit_score(server, name, replay, limits);
        send.done.store(true, std::memory_order_release);
    });
}

std::vector<ScoreAnswer> ScoreSender::take_answers()
{
    for (auto send = sends_.begin(); send != sends_.end();) {
        if (!send->done.load(std::memory_order_acquire)) {
            ++send;
            continue;
        }
        send->thread.join();
        answered_.push_back(std::move(send->answer));
        send = sends_.erase(send);
    }
    return std::exchange(answered_, {});
}

bool ScoreSender::waiting() const
{
    return std::any_of(sends_.begin(), sends_.end(),
                       [](const Send& send) { return !send.done.load(std::memory_order_acquire); });
}

void ScoreSender::wait_for_every_answer()
{
    for (Send& send : sends_) {
        send.thread.join();
        answered_.push_back(std::move(send.answer));
    }
    sends_.clear();
}
