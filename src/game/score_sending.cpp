/*
 * Sends finished games to the score server. send_score filters each game with score_wanted,
 * creates one Sending on first use and hands it the encoded replay. take_score_notice drains the
 * answers on each call, prints the failures and turns the latest answer into the menu's notice.
 * When the program ends, the namespace unique_ptr destroys the Sending, whose destructor waits for
 * the answers still due and prints their failures the same way.
 */
#include "game/score_sending.h"

#include "game/settings.h"
#include "online/score_sender.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Made by the first game sent; the program's end waits for its answers.
struct Sending {
    ScoreSender sender;
    // As the settings named it; kept, since the settings are gone by the
    // time the program's end tells of the last answers.
    std::string server;

    void tell_failures(const std::vector<ScoreAnswer>& answers) const
    {
        for (const ScoreAnswer& answer : answers)
            if (!answer.entered)
                std::fprintf(stderr, "vorantine: could not send the score to %s: %s\n", server.c_str(),
                             answer.reason.c_str());
    }

    ~Sending()
    {
        if (sender.waiting()) {
            // The longest wait is the sum of the connect, write and read limits, truncated to
            // whole seconds.
            const SendLimits& limits = SCORE_SEND_LIMITS;
            const auto longest = std::chrono::duration_cast<std::chrono::seconds>(limits.connect + limits.write +
                                                                                  limits.read);
            std::fprintf(stderr, "vorantine: waiting for the score server's answer (at most %lld s)\n",
                         static_cast<long long>(longest.count()));
        }
        sender.wait_for_every_answer();
        tell_failures(sender.take_answers());
    }
};
std::unique_ptr<Sending> sending;

} // namespace

bool score_wanted(const Replay& replay, const std::string& server)
{
    // A game is wanted only with a server named, no practice boss, full speed and an ending other
    // than LEFT.
    return !server.empty() && replay.start.practice_boss == NO_PRACTICE && replay.start.speed == FULL_SPEED &&
           replay.ending != GameEnding::LEFT;
}

void send_score(const Replay& replay)
{
    std::string server = read_score_server();
    if (!score_wanted(replay, server))
        return;
    if (!sending)
        sending = std::make_unique<Sending>();
    // Updated on each send, so the destructor's messages name the latest server.
    sending->server = server;
    // server is copied into the Sending above before it is moved here.
    sending->sender.send(std::move(server), read_player_name(), encode_replay(replay));
}

std::optional<ScoreNotice> take_score_notice()
{
    if (!sending)
        return std::nullopt;
    const std::vector<ScoreAnswer> answers = sending->sender.take_answers();
    sending->tell_failures(answers);
    // Failures are printed even when no notice follows; only the last answer becomes the notice.
    if (answers.empty())
        return std::nullopt;
    return ScoreNotice{score_notice(answers.back()), answers.back().entered};
}
