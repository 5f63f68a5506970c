// The server's pieces that decide on their own: names, escaping, the rate
// limit, the verifiers' answers and the bounded queue.
#include "rate_limiter.h"
#include "submission.h"
#include "text_escape.h"
#include "verifier.h"
#include "verifier_pool.h"

#include <gtest/gtest.h>

namespace {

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
    RateLimiter limiter(60);
    const RateLimiter::Clock::time_point start{};
    for (int i = 0; i < 60; i++)
        ASSERT_EQ(limiter.seconds_to_wait("10.0.0.1", start), 0);
    EXPECT_EQ(limiter.seconds_to_wait("10.0.0.1", start), 1);
    EXPECT_EQ(limiter.seconds_to_wait("10.0.0.2", start), 0) << "each address has its own allowance";
    EXPECT_EQ(limiter.seconds_to_wait("10.0.0.1", start + std::chrono::seconds(1)), 0);
    EXPECT_EQ(limiter.seconds_to_wait("10.0.0.1", start + std::chrono::seconds(1)), 1);
}

TEST(ScoreboardLogic, ReadsTheVerifiersAnswer)
{
    const std::variant<Refusal, VerifiedGame> verified = parse_verdict("verified 1665 195 2 lost\n");
    ASSERT_TRUE(std::holds_alternative<VerifiedGame>(verified));
    const VerifiedGame& game = std::get<VerifiedGame>(verified);
    EXPECT_EQ(game.ticks, 1665u);
    EXPECT_EQ(game.score, 195);
    EXPECT_EQ(game.stage_reached, 2);
    EXPECT_EQ(game.ending, "lost");

    const std::variant<Refusal, VerifiedGame> refused = parse_verdict("refused 422 it leaves on tick 7\n");
    ASSERT_TRUE(std::holds_alternative<Refusal>(refused));
    EXPECT_EQ(std::get<Refusal>(refused).status, 422);
    EXPECT_EQ(std::get<Refusal>(refused).reason, "it leaves on tick 7");

    // Whatever else a child says is the server's fault.
    for (const char* garbled : {"", "verified 1 2", "verified 1 2 3 drawn", "refused 200 fine", "refused 422", "Error"})
        EXPECT_EQ(std::get<Refusal>(parse_verdict(garbled)).status, 500) << garbled;
}

TEST(ScoreboardLogic, TheQueueTurnsAwayWhatItCannotHold)
{
    // No workers: what is taken stays taken.
    VerifierPool pool("/nonexistent", 0, 2, std::chrono::seconds(1));
    EXPECT_TRUE(pool.submit("a"));
    EXPECT_TRUE(pool.submit("b"));
    EXPECT_FALSE(pool.submit("c"));
}

TEST(ScoreboardLogic, AVerifierThatCannotStartIsTheServersFault)
{
    VerifierPool pool("/nonexistent", 1, 1, std::chrono::seconds(10));
    std::optional<std::future<Verdict>> verdict = pool.submit("replay");
    ASSERT_TRUE(verdict);
    EXPECT_EQ(std::get<Refusal>(verdict->get()).status, 500);
}

} // namespace
