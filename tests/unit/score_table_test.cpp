// The online table and its replays as the game reads them from the score
// server: the rows of its answer, the banner over a watched entry, and the
// requests, against a server on the loopback.
#include "online/score_table.h"

#include <httplib.h>
#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace std::chrono_literals;

// Two rows as the server writes them, the first with a name outside ASCII.
constexpr const char* TWO_ROWS =
    R"({"difficulty": 2, "difficulty_name": "HARD", "scores": [)"
    R"({"rank": 1, "id": 7, "name": "V\u00e9GA", "score": 12340, "start_stage": 1, "stage_reached": 2,)"
    R"( "ending": "won", "ticks": 25000, "date": "2026-12-15", "replay": "/games/7.vtr"}, )"
    R"({"rank": 2, "id": 3, "name": "ACE", "score": 90, "start_stage": 1, "stage_reached": 1,)"
    R"( "ending": "lost", "ticks": 900, "date": "2026-12-14", "replay": "/games/3.vtr"}]}
)";

TEST(ScoreTable, ReadsEveryRowOfTheServersAnswer)
{
    const std::optional<std::vector<OnlineEntry>> rows = read_score_table(TWO_ROWS);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2u);
    const OnlineEntry& first = (*rows)[0];
    EXPECT_EQ(first.rank, 1);
    EXPECT_EQ(first.id, 7);
    // A name escape above 127 arrives as "?", the same as in the other JSON answers.
    EXPECT_EQ(first.name, "V?GA");
    EXPECT_EQ(first.score, 12340);
    EXPECT_EQ(first.stage_reached, 2);
    EXPECT_TRUE(first.won);
    EXPECT_EQ((*rows)[1].name, "ACE");
    EXPECT_FALSE((*rows)[1].won);
    // An empty scores array is a table with no rows, unlike the refused answers, which give no
    // table at all.
    const std::optional<std::vector<OnlineEntry>> none = read_score_table(R"({"scores": [ ]})");
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
}

TEST(ScoreTable, RefusesAnAnswerThatIsNoTable)
{
    // Refused answers are: empty text, an error with no scores, scores that are an object, rows
    // that are not objects, a row without an ending, a score given as a string, and an array never
    // closed. A single bad row refuses the whole table.
    const char* const refused[] = {
        "",
        R"({"error": "there is nothing here"})",
        R"({"scores": {"rank": 1}})",
        R"({"scores": [1, 2]})",
        R"({"scores": [{"rank": 1, "id": 7, "name": "ACE", "score": 90, "stage_reached": 1}]})", // no ending
        R"({"scores": [{"rank": 1, "id": 7, "name": "ACE", "score": "90", "stage_reached": 1, "ending": "won"}]})",
        R"({"scores": [{"rank": 1, "id": 7, "name": "ACE", "score": 90, "stage_reached": 1, "ending": "won"})",
    };
    for (const char* json : refused)
        EXPECT_FALSE(read_score_table(json)) << json;
}

TEST(ScoreTable, TheBannerGroupsTheScoresDigitsInThrees)
{
    struct Case {
        long long rank;
        long long score;
        const char* banner;
    };
    // Groups of three digits are counted from the right: 1234567 becomes 1,234,567, while 999 and
    // 0 get no comma.
    const Case cases[] = {
        {1, 12340, "RANK 1  VEGA  12,340"}, {10, 0, "RANK 10  VEGA  0"},
        {2, 999, "RANK 2  VEGA  999"},      {3, 1000, "RANK 3  VEGA  1,000"},
        {4, 1234567, "RANK 4  VEGA  1,234,567"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(entry_banner({c.rank, 1, "VEGA", c.score, 1, false}), c.banner);
}

// A score server on the loopback that answers two tables and three replays:
// one of the largest size taken, one a byte larger, and one it has not.
class OnlineLook : public testing::Test {
protected:
    void SetUp() override
    {
        // Difficulty 0 has a table larger than any real one.
        server_.Get("/api/scores", [this](const httplib::Request& request, httplib::Response& response) {
            // The full target is kept, query included, so a test can check the exact request.
            asked_ = request.target;
            // Difficulty 0 is answered with one byte more than LARGEST_TABLE_ANSWER, to show that
            // an oversized table is given up.
            if (request.get_param_value("difficulty") == "0")
                response.set_content(std::string(LARGEST_TABLE_ANSWER + 1, ' '), "application/json");
            else
                response.set_content(TWO_ROWS, "application/json");
        });
        server_.Get("/games/1.vtr", [](const httplib::Request&, httplib::Response& response) {
            // Replay 1 is exactly the largest size taken, and replay 2 below is one byte more, so
            // the two sit on either side of the limit.
            response.set_content(std::string(LARGEST_REPLAY_DOWNLOAD, 'R'), "application/x-vorantine-replay");
        });
        server_.Get("/games/2.vtr", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(LARGEST_REPLAY_DOWNLOAD + 1, 'R'), "application/x-vorantine-replay");
        });
        server_.Get("/games/3.vtr", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content(R"({"error": "no game has that id"})", "application/json");
        });
        // The port is chosen by the system on the loopback. A failed bind gives a port not above
        // 0, which ends the setup.
        const int port = server_.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        address_ = "127.0.0.1:" + std::to_string(port);
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Once it has answered it can be stopped: stopping a server not yet
        // started would leave it to run.
        httplib::Client probe("127.0.0.1", port);
        probe.set_connection_timeout(10s);
        probe.set_read_timeout(10s);
        // No handler serves /ready, so the server answers 404. An answer of any status still makes
        // the result true and shows the listen loop is running.
        const httplib::Result ready = probe.Get("/ready");
        ASSERT_TRUE(ready) << httplib::to_string(ready.error());
    }
    void TearDown() override
    {
        // stop() ends listen_after_bind on the server thread, which join then waits for.
        server_.stop();
        thread_.join();
    }

    std::string address_;
    std::string asked_;

private:
    httplib::Server server_;
    std::thread thread_;
};

TEST_F(OnlineLook, AsksForTheTopTenOfTheDifficulty)
{
    const TableAnswer answer = fetch_score_table(address_, 2);
    ASSERT_TRUE(answer.entries) << answer.reason;
    EXPECT_EQ(answer.entries->size(), 2u);
    // Besides the difficulty, the request asks for ten rows.
    EXPECT_EQ(asked_, "/api/scores?difficulty=2&limit=10");

    const TableAnswer endless = fetch_score_table(address_, 0);
    EXPECT_FALSE(endless.entries);
    EXPECT_EQ(endless.reason, "the table is larger than " + std::to_string(LARGEST_TABLE_ANSWER) + " bytes");
}

TEST_F(OnlineLook, DownloadsAReplayUpToTheLargestSizeAndNoFurther)
{
    const ReplayDownload largest = download_replay(address_, 1);
    ASSERT_TRUE(largest.bytes) << largest.reason;
    EXPECT_EQ(largest.bytes->size(), LARGEST_REPLAY_DOWNLOAD);

    const ReplayDownload larger = download_replay(address_, 2);
    EXPECT_FALSE(larger.bytes);
    // The reason gives the limit as 1048576 bytes, the value of LARGEST_REPLAY_DOWNLOAD that
    // replay 2 exceeds by one.
    EXPECT_EQ(larger.reason, "the replay is larger than 1048576 bytes");

    const ReplayDownload missing = download_replay(address_, 3);
    EXPECT_FALSE(missing.bytes);
    // A refused download quotes the server's JSON error after its status, in the same form as a
    // refused submission.
    EXPECT_EQ(missing.reason, "the server refused the replay (status 404: no game has that id)");
}

TEST(OnlineLookFailure, AnAddressThatIsNoneAsksNothing)
{
    // Both calls fail while the address is read, before any request is made: one by its scheme,
    // one because the host is empty.
    EXPECT_EQ(fetch_score_table("ftp://example.org", 0).reason, "it is no address: only http:// is spoken");
    EXPECT_EQ(download_replay("", 1).reason, "it is no address: the host is missing");
}

} // namespace
