// Sending a kept game to the score server: the request it makes, how each
// answer and each failure reads, and the background sends that never keep
// the caller waiting. Every server here is on the loopback.
#include "online/json_answer.h"
#include "online/player_name.h"
#include "online/score_sender.h"
#include "online/score_server.h"
#include "online/score_submission.h"
#include "score_server_fixture.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// Every byte value, a NUL first: the body must be the file's bytes exactly.
std::string binary_replay()
{
    // Four readable bytes, then every value from 0 to 255, so a body cut at a NUL or changed as
    // text would differ from the one the fake server records.
    std::string bytes = "VTRP";
    for (int value = 0; value < 256; value++)
        bytes += static_cast<char>(value);
    return bytes;
}

TEST(ScoreServerSetting, ReadsTheAddressesAPlayerWrites)
{
    struct Case {
        const char* text;
        const char* host;
        int port;
    };
    const Case cases[] = {
        {"127.0.0.1:8040", "127.0.0.1", 8040},       {"http://scores.example:8040", "scores.example", 8040},
        {"http://scores.example", "scores.example", 80}, {"http://scores.example/", "scores.example", 80},
        {"[::1]:8040", "::1", 8040},                 {"http://[::1]", "::1", 80},
        {"localhost:1", "localhost", 1},             {"localhost:65535", "localhost", 65535},
    };
    for (const Case& c : cases) {
        const ScoreServerReading reading = read_score_server(c.text);
        ASSERT_TRUE(reading.address) << c.text << ": " << reading.problem;
        EXPECT_EQ(reading.address->host, c.host) << c.text;
        EXPECT_EQ(reading.address->port, c.port) << c.text;
    }
}

TEST(ScoreServerSetting, RefusesWhatNamesNoServerAndSaysWhy)
{
    struct Case {
        const char* text;
        const char* problem;
    };
    // Each refusal names its problem in exact words, which the tests compare as they stand, so
    // rewording a problem in the reader breaks these cases.
    const Case cases[] = {
        {"https://scores.example", "only http:// is spoken"},
        {"ftp://scores.example:21", "only http:// is spoken"},
        {"http://scores.example:8040/api", "a path follows the host"},
        {":8040", "the host is missing"},
        {"http://", "the host is missing"},
        {"scores.example:", "the port is no number from 1 to 65535"},
        {"scores.example:0", "the port is no number from 1 to 65535"},
        {"scores.example:65536", "the port is no number from 1 to 65535"},
        {"scores.example:80x", "the port is no number from 1 to 65535"},
        {"scores.example:-1", "the port is no number from 1 to 65535"},
        {"[::1:8040", "the bracket after the IPv6 host is missing"},
        {"[::1]8040", "something other than a port follows the IPv6 host"},
        {"player@scores.example:8040", "the host holds a space, a colon, a bracket or an @"},
        {"scores example:8040", "the host holds a space, a colon, a bracket or an @"},
    };
    for (const Case& c : cases) {
        const ScoreServerReading reading = read_score_server(c.text);
        // A refused setting leaves the address empty rather than holding a partly read host or
        // port.
        EXPECT_FALSE(reading.address) << c.text;
        EXPECT_EQ(reading.problem, c.problem) << c.text;
    }
}

TEST(PlayerName, KeepsSixteenPrintableCharactersWithoutOuterSpaces)
{
    struct Case {
        const char* setting;
        const char* name;
    };
    // In "ABCDEFGHIJKLMNO  Z" the first sixteen characters end in a space, and the expected name
    // drops it, so outer spaces are removed after the cut. The bytes above 127, the tab and the
    // escape byte are dropped, while the printable "[31m" after them stays. A name with nothing
    // printable left becomes DEFAULT_PLAYER_NAME.
    const Case cases[] = {
        {"ACE", "ACE"},
        {"  Ace Pilot  ", "Ace Pilot"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOP"},
        {"ABCDEFGHIJKLMNO  Z", "ABCDEFGHIJKLMNO"},
        {"Zo\xc3\xab\t\x1b[31mred", "Zo[31mred"},
        {"", DEFAULT_PLAYER_NAME},
        {"   ", DEFAULT_PLAYER_NAME},
        {"\x7f\x01\xff", DEFAULT_PLAYER_NAME},
    };
    for (const Case& c : cases)
        EXPECT_EQ(player_name(c.setting), c.name) << c.setting;
}

TEST(PlayerName, PercentEncodesAllButUnreservedCharacters)
{
    EXPECT_EQ(percent_encoded("Ace-1_x.y~z"), "Ace-1_x.y~z");
    // Space, "&", "=", "+", "/", "?", "#" and "%" are all encoded, including the "+" and "/" a
    // looser encoder might keep.
    EXPECT_EQ(percent_encoded("a b&c=d+e/f?g#h%i"), "a%20b%26c%3Dd%2Be%2Ff%3Fg%23h%25i");
    // Each byte above 127 becomes its own escape, with the hex digits in upper case.
    EXPECT_EQ(percent_encoded("\xc3\xab"), "%C3%AB");
}

TEST(JsonAnswer, ReadsOnlyTopLevelMembersOfTheirKind)
{
    // The answer hides decoys: a "rank" in a nested object, a "]" inside a string in an array, and
    // a quoted "rank": 9 inside a string value. Only the top-level "rank": 3 may be read.
    const std::string answer = R"({"id": 12, "nested": {"rank": 1, "list": [2, "]"]}, "note": "\"rank\": 9",
                                   "rank" : 3, "error": "a \"quoted\" \\ reason\n\u0041\u00e9"})";
    EXPECT_EQ(json_whole_number(answer, "rank"), 3);
    EXPECT_EQ(json_whole_number(answer, "id"), 12);
    EXPECT_EQ(json_text(answer, "error"), "a \"quoted\" \\ reason\nA?");
    // A lookup of the wrong kind gives nothing rather than converting: a number is no text, and a
    // string is no number.
    EXPECT_EQ(json_text(answer, "rank"), std::nullopt);
    EXPECT_EQ(json_whole_number(answer, "error"), std::nullopt);
    EXPECT_EQ(json_whole_number(answer, "missing"), std::nullopt);

    struct Case {
        const char* json;
        std::optional<long long> rank;
    };
    // Fractions, exponents, quoted digits and a number beyond the range of long long are refused.
    // So is any malformed document: a string closed too early, a missing comma, an array at the
    // top, empty text, or a key with no value.
    const Case cases[] = {
        {R"({"rank":-4})", -4},
        {R"({"rank": 3.5})", std::nullopt},
        {R"({"rank": 3e2})", std::nullopt},
        {R"({"rank": "3"})", std::nullopt},
        {R"({"rank": 99999999999999999999})", std::nullopt},
        {R"({"error": "unterminated, "rank": 3})", std::nullopt},
        {R"({"a": 1 "rank": 3})", std::nullopt},
        {R"(["rank", 3])", std::nullopt},
        {"", std::nullopt},
        {"{}", std::nullopt},
        {R"({"rank"})", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(json_whole_number(c.json, "rank"), c.rank) << c.json;
}

using ScoreSubmission = FakeScoreServer;

TEST_F(ScoreSubmission, PostsTheReplayBytesUnderTheEncodedNameAndReadsTheRank)
{
    const std::string replay = binary_replay();
    const ScoreAnswer answer = submit_score(address(), "  Ace & Co/?#\xc3\xab  ", replay);
    EXPECT_TRUE(answer.entered) << answer.reason;
    // Rank 3 comes from the answer the fixture gives when a test sets none.
    EXPECT_EQ(answer.rank, 3);
    EXPECT_EQ(score_notice(answer), "SCORE SENT - RANK 3");

    const std::vector<Received> received = this->received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].target, "/api/games?name=Ace%20%26%20Co%2F%3F%23");
    EXPECT_EQ(received[0].name, "Ace & Co/?#");
    EXPECT_EQ(received[0].body, replay);
    EXPECT_EQ(received[0].content_type, "application/x-vorantine-replay");
}

TEST_F(ScoreSubmission, AnEntryWithoutARankIsStillSent)
{
    // An answer holds a status, a body and a third text. The 503 case below shows that third text
    // read back as the seconds to wait before trying again.
    answer({201, R"({"id": 12})", ""});
    const ScoreAnswer answer = submit_score("http://" + address(), "ACE", binary_replay());
    EXPECT_TRUE(answer.entered);
    EXPECT_EQ(answer.rank, std::nullopt);
    EXPECT_EQ(score_notice(answer), "SCORE SENT");
}

TEST_F(ScoreSubmission, EachRefusalIsNotSentWithTheServersReason)
{
    struct Case {
        Answer answer;
        const char* reason;
    };
    // A JSON "error" is quoted after the status. A body that is not JSON gives the status alone.
    // Control characters in the error, here an escape and a tab, come back as "?".
    const Case cases[] = {
        {{400, R"({"error": "not a replay"})", ""}, "the server refused the game (status 400: not a replay)"},
        {{409, R"({"error": "made by 0.1.0 build aa, this is 0.1.0 build bb"})", ""},
         "the server refused the game (status 409: made by 0.1.0 build aa, this is 0.1.0 build bb)"},
        {{409, R"({"error": "already entered"})", ""}, "the server refused the game (status 409: already entered)"},
        {{413, R"({"error": "over 1 MiB"})", ""}, "the server refused the game (status 413: over 1 MiB)"},
        {{422, R"({"error": "leaves its course at tick 1250"})", ""},
         "the server refused the game (status 422: leaves its course at tick 1250)"},
        {{429, R"({"error": "too many games"})", ""}, "the server refused the game (status 429: too many games)"},
        {{503, R"({"error": "busy"})", "7"},
         "the server refused the game (status 503: busy); it asks to try again in 7 s"},
        {{500, "<html>oops</html>", ""}, "the server refused the game (status 500)"},
        {{400, "{\"error\": \"bad\\u001b[2J\\tone\"}", ""}, "the server refused the game (status 400: bad?[2J?one)"},
    };
    for (const Case& c : cases) {
        // One fixture server serves every case, and answer() replaces what it sends before each
        // submission.
        answer(c.answer);
        const ScoreAnswer answer = submit_score(address(), "ACE", binary_replay());
        EXPECT_FALSE(answer.entered) << c.answer.status;
        EXPECT_EQ(answer.rank, std::nullopt) << c.answer.status;
        EXPECT_EQ(answer.reason, c.reason);
        EXPECT_EQ(score_notice(answer), "COULD NOT SEND SCORE");
    }
}

TEST_F(ScoreSubmission, AnAnswerLargerThanAnyServersIsGivenUp)
{
    // The expected reason puts LARGEST_SUBMISSION_ANSWER at 65536 bytes, and this body is one byte
    // over it.
    answer({201, std::string(LARGEST_SUBMISSION_ANSWER + 1, ' '), ""});
    const ScoreAnswer answer = submit_score(address(), "ACE", binary_replay());
    EXPECT_FALSE(answer.entered);
    EXPECT_EQ(answer.reason, "the answer is larger than 65536 bytes");
}

TEST_F(ScoreSubmission, AnAddressThatIsNoneSendsNothing)
{
    // An https address is refused while it is read, so the fake server records no request at all.
    const ScoreAnswer answer = submit_score("https://" + address(), "ACE", binary_replay());
    EXPECT_FALSE(answer.entered);
    EXPECT_EQ(answer.reason, "it is no address: only http:// is spoken");
    EXPECT_TRUE(received().empty());
}

// A loopback socket on a port of the system's choosing; `listening` takes
// connections into its queue and never accepts them.
class LoopbackSocket {
public:
    // If bind, getsockname or listen fails, the constructor returns early and leaves port_ at 0.
    // Each test asserts a port above 0 before using the socket.
    explicit LoopbackSocket(bool listening)
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // Binding to port 0 lets the system pick a free port, and getsockname then reads back the
        // one it chose.
        if (bind(socket_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
            (listening && listen(socket_, 1) != 0))
            return;
        port_ = ntohs(address.sin_port);
    }
    ~LoopbackSocket() { close(socket_); }
    LoopbackSocket(const LoopbackSocket&) = delete;
    LoopbackSocket& operator=(const LoopbackSocket&) = delete;

    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }
    int port() const { return port_; }

private:
    // The socket is created by this default member initializer, which runs before the constructor
    // body binds it.
    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
    int port_ = 0;
};

// Short limits keep the failure tests below to about a second each instead of waiting out the
// defaults.
constexpr SendLimits SHORT_LIMITS = {1s, 1s, 300ms};

TEST(ScoreSubmissionFailure, NothingListeningIsNoConnection)
{
    // The socket is bound but not listening, so a connection to its port is refused at once.
    const LoopbackSocket closed(false);
    ASSERT_GT(closed.port(), 0);
    const ScoreAnswer answer = submit_score(closed.address(), "ACE", binary_replay(), SHORT_LIMITS);
    EXPECT_FALSE(answer.entered);
    EXPECT_EQ(answer.reason, "no connection (nothing listens there, or the host is unknown)");
    EXPECT_EQ(score_notice(answer), "COULD NOT SEND SCORE");
}

TEST(ScoreSubmissionFailure, AServerThatNeverAnswersIsLeftAfterTheReadLimit)
{
    // With a backlog of 1, the system completes the connection, but nothing ever reads or answers,
    // so the send ends only by its read limit.
    const LoopbackSocket silent(true);
    ASSERT_GT(silent.port(), 0);
    const ScoreAnswer answer = submit_score(silent.address(), "ACE", binary_replay(), SHORT_LIMITS);
    EXPECT_FALSE(answer.entered);
    EXPECT_EQ(answer.reason, "no answer within the time allowed, or the connection broke");
}

using ScoreSenderTest = FakeScoreServer;

// The server holds every answer until the test lets it go, so a send that
// waited for its answer could not return.
TEST_F(ScoreSenderTest, SendsReturnAtOnceAndEveryAnswerComesBack)
{
    // Holding the answers makes any send that blocked until its answer could arrive hang here,
    // before release().
    hold();
    ScoreSender sender;
    sender.send(address(), "FIRST", "one");
    sender.send(address(), "SECOND", "two");
    EXPECT_TRUE(sender.waiting());
    // Nothing has been answered yet, so there are no answers to take.
    EXPECT_TRUE(sender.take_answers().empty());
    release();
    sender.wait_for_every_answer();
    EXPECT_FALSE(sender.waiting());
    const std::vector<ScoreAnswer> answers = sender.take_answers();
    ASSERT_EQ(answers.size(), 2u);
    for (const ScoreAnswer& answer : answers)
        EXPECT_EQ(score_notice(answer), "SCORE SENT - RANK 3");
    // take_answers empties the list, so a second call finds nothing.
    EXPECT_TRUE(sender.take_answers().empty());
    EXPECT_EQ(received().size(), 2u);
}

// The sender's end waits for a send still out, so no thread outlives it.
TEST(ScoreSenderEnd, WaitsForASendThatIsNeverAnswered)
{
    const LoopbackSocket silent(true);
    ASSERT_GT(silent.port(), 0);
    {
        // The sender gets the short limits so its destructor, which waits for the unanswered send,
        // returns after the read limit.
        ScoreSender sender(SHORT_LIMITS);
        sender.send(silent.address(), "ACE", binary_replay());
        EXPECT_TRUE(sender.waiting());
    }
}

} // namespace
