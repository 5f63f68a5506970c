// The server's pieces that decide on their own: names, escaping, the
// allowances, the refusals remembered, the verifiers' answers and the
// bounded queue.
#include "address_buckets.h"
#include "query_text.h"
#include "refusal_memory.h"
#include "submission.h"
#include "text_escape.h"
#include "verifier.h"
#include "verifier_pool.h"

#include <gtest/gtest.h>

#include <future>
#include <mutex>

namespace {

// By these cases, outer spaces are trimmed, control and non-ASCII bytes dropped, the name cut to
// sixteen and trimmed again, and an empty result shown as ANONYMOUS. In the last case the first
// sixteen end in a space, which goes.
TEST(ScoreboardLogic, NamesKeepSixteenPrintableCharacters)
{
    const struct {
        std::string asked;
        std::string shown;
    } cases[] = {
        {"ACE", "ACE"},
        {"  ACE  ", "ACE"},
        {"", "ANONYMOUS"},
        {"   ", "ANONYMOUS"},
        {"\x01\x7f\n", "ANONYMOUS"},
        {"A\tB\xc3\xa9", "AB"},
        {"ABCDEFGHIJKLMNOPQRSTU", "ABCDEFGHIJKLMNOP"},
        {"ABCDEFGHIJKLMNO QRS", "ABCDEFGHIJKLMNO"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(table_name(c.asked), c.shown) << c.asked;
}

TEST(ScoreboardLogic, EscapesWhatItShows)
{
    EXPECT_EQ(html_escaped("<a href=\"x\">'&'</a>"), "&lt;a href=&quot;x&quot;&gt;&#39;&amp;&#39;&lt;/a&gt;");
    EXPECT_EQ(json_string("say \"hi\"\\\n\x01"), "\"say \\\"hi\\\"\\\\\\u000a\\u0001\"");
}

TEST(ScoreboardLogic, RateLimitAllowsABurstThenTheRate)
{
    // Sixty a minute with a burst of sixty: the 61st at the same moment waits, and one second
    // later exactly one request has come back, 60 / 60 s.
    AddressBuckets requests(60, std::chrono::minutes(1));
    const AddressBuckets::Clock::time_point start{};
    for (int i = 0; i < 60; i++)
        ASSERT_EQ(requests.take_one("10.0.0.1", start), 0);
    EXPECT_EQ(requests.take_one("10.0.0.1", start), 1);
    EXPECT_EQ(requests.take_one("10.0.0.2", start), 0) << "each address has its own allowance";
    EXPECT_EQ(requests.take_one("10.0.0.1", start + std::chrono::seconds(1)), 0);
    EXPECT_EQ(requests.take_one("10.0.0.1", start + std::chrono::seconds(1)), 1);
}

// Verification time is spent after the verdict, so one game may overdraw;
// the next waits until the allowance is above nothing again.
TEST(ScoreboardLogic, VerificationTimeIsSpentThenRefilled)
{
    // A 120 second allowance refilled over an hour, that is one second back every 30 seconds.
    AddressBuckets seconds(120, std::chrono::hours(1));
    const AddressBuckets::Clock::time_point start{};
    EXPECT_EQ(seconds.seconds_until_any("10.0.0.1", start), 0);
    seconds.spend("10.0.0.1", 100, start);
    // After 100 of the 120 seconds, 20 remain, so there is no wait.
    EXPECT_EQ(seconds.seconds_until_any("10.0.0.1", start), 0);
    seconds.spend("10.0.0.1", 30, start);
    // Spending 30 more leaves −10. At 1/30 second per second, 10 seconds take 300 seconds to earn
    // back.
    EXPECT_EQ(seconds.seconds_until_any("10.0.0.1", start), 300) << "10 s over, at 120 s an hour";
    EXPECT_EQ(seconds.seconds_until_any("10.0.0.2", start), 0);
    EXPECT_EQ(seconds.seconds_until_any("10.0.0.1", start + std::chrono::seconds(301)), 0);
}

TEST(ScoreboardLogic, RefusalsAreRememberedForAWhileInBoundedSpace)
{
    // Two refusals at most, each kept for 60 seconds.
    RefusalMemory memory(2, std::chrono::seconds(60));
    const RefusalMemory::Clock::time_point start{};
    memory.remember("a", {422, "off course"}, start);
    memory.remember("b", {400, "damaged"}, start);
    ASSERT_TRUE(memory.recall("a", start));
    EXPECT_EQ(memory.recall("a", start)->reason, "off course");
    memory.remember("c", {422, "left"}, start);
    // Remembering c while full drops a, the earliest remembered, even though a was just recalled.
    EXPECT_FALSE(memory.recall("a", start)) << "the oldest goes first";
    EXPECT_TRUE(memory.recall("c", start));
    EXPECT_EQ(memory.size(), 2u);
    // At exactly 60 seconds an entry no longer counts, and after this recall b is gone from the
    // count too.
    EXPECT_FALSE(memory.recall("c", start + std::chrono::seconds(60))) << "and all go in time";
    EXPECT_EQ(memory.size(), 0u);
}

TEST(ScoreboardLogic, ReadsAQuery)
{
    // By these cases, '+' and %20 both become a space, a key without '=' has an empty value,
    // malformed escapes are kept as written, and an absent key gives nullopt.
    const std::string query = "name=Ace%20Pilot+2&difficulty=1&flag&bad=%zz%4";
    EXPECT_EQ(query_value(query, "name"), "Ace Pilot 2");
    EXPECT_EQ(query_value(query, "difficulty"), "1");
    EXPECT_EQ(query_value(query, "flag"), "");
    EXPECT_EQ(query_value(query, "bad"), "%zz%4");
    EXPECT_EQ(query_value(query, "limit"), std::nullopt);
    EXPECT_EQ(query_value("", "name"), std::nullopt);
}

TEST(ScoreboardLogic, ReadsTheVerifiersAnswer)
{
    // A verdict line reads "verified", then ticks, score, stage reached, ending and a 64-character
    // identity.
    const std::variant<Refusal, VerifiedGame> verified = parse_verdict("verified 1665 195 2 lost " + std::string(64, 'a') + "\n");
    ASSERT_TRUE(std::holds_alternative<VerifiedGame>(verified));
    const VerifiedGame& game = std::get<VerifiedGame>(verified);
    EXPECT_EQ(game.ticks, 1665u);
    EXPECT_EQ(game.score, 195);
    EXPECT_EQ(game.stage_reached, 2);
    EXPECT_EQ(game.ending, "lost");
    EXPECT_EQ(game.identity, std::string(64, 'a'));

    const std::variant<Refusal, VerifiedGame> refused = parse_verdict("refused 422 it leaves on tick 7\n");
    ASSERT_TRUE(std::holds_alternative<Refusal>(refused));
    EXPECT_EQ(std::get<Refusal>(refused).status, 422);
    EXPECT_EQ(std::get<Refusal>(refused).reason, "it leaves on tick 7");

    // Whatever else a child says is the server's fault.
    const std::string identity(64, 'b');
    // These are, in turn: no fields, too few, an ending other than won or lost, a short identity,
    // 64 'X' characters where 64 'a' pass, a refusal with a success status, a refusal without a
    // reason, and a bare word. Each becomes 500.
    for (const std::string& garbled : std::vector<std::string>{"", "verified 1 2", "verified 1 2 3 drawn " + identity, "verified 1 2 3 won abc",
                                      "verified 1 2 3 won " + std::string(64, 'X'), "refused 200 fine", "refused 422",
                                      "Error"})
        EXPECT_EQ(std::get<Refusal>(parse_verdict(garbled)).status, 500) << garbled;
}

// No workers: what is taken stays taken, and copies of a game join it.
TEST(ScoreboardLogic, TheQueueTurnsAwayWhatItCannotHoldAndJoinsCopies)
{
    std::vector<Verdict> heard;
    std::mutex hearing;
    // Verdicts may be delivered from pool threads, so the record is kept under a mutex.
    const VerdictTaker taker = [&](const Verdict& verdict, double) {
        std::lock_guard lock(hearing);
        heard.push_back(verdict);
    };
    {
        // With no workers nothing leaves the queue, which has room for two games.
        VerifierPool pool({"/nonexistent", 0, 2, std::chrono::seconds(1), {}});
        EXPECT_EQ(pool.submit("a", "a", taker), Admission::QUEUED);
        // The same key joins the waiting game without taking a slot, so two games carry three
        // takers.
        EXPECT_EQ(pool.submit("a", "a again", taker), Admission::JOINED);
        EXPECT_EQ(pool.submit("b", "b", taker), Admission::QUEUED);
        EXPECT_EQ(pool.submit("c", "c", taker), Admission::FULL);
        EXPECT_EQ(pool.waiting(), 2);
        // Stopping with no grace answers every waiting taker, the joined one included, before the
        // pool is destroyed.
        pool.stop(std::chrono::seconds(0));
        EXPECT_EQ(pool.submit("d", "d", taker), Admission::STOPPING);
    }
    ASSERT_EQ(heard.size(), 3u) << "every taker of a game still waiting hears that the server stops";
    for (const Verdict& verdict : heard)
        EXPECT_EQ(std::get<Refusal>(verdict).status, 503);
}

TEST(ScoreboardLogic, AVerifierThatCannotStartIsTheServersFault)
{
    std::promise<Verdict> heard;
    // One worker whose program cannot be run; the test blocks on the promise until the taker is
    // called.
    VerifierPool pool({"/nonexistent", 1, 1, std::chrono::seconds(10), {}});
    ASSERT_EQ(pool.submit("key", "replay", [&](const Verdict& verdict, double) { heard.set_value(verdict); }),
              Admission::QUEUED);
    EXPECT_EQ(std::get<Refusal>(heard.get_future().get()).status, 500);
}

} // namespace
