// The page's videos served by a real server: one renderer with a bounded
// queue that copies join, only for the top of each table, its failures
// remembered, and a stop that ends the video being made.
#include "scoreboard_process.h"

#include "json_field.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <thread>

namespace {

constexpr const char* VIDEO_BODY_TYPE = "application/octet-stream";
// A whole video of a short game is made in seconds, many times that under
// the sanitizers.
constexpr auto VIDEO_WAIT = std::chrono::seconds(240);
constexpr auto VIDEO_LOOK = std::chrono::milliseconds(200);

// Enters the autopilot's game of `seed`: its id, or 0.
int64_t enter_game(httplib::Client& client, int seed)
{
    const httplib::Result posted = client.Post("/api/games", simulator_replay(seed, WHOLE_GAME_TICKS), VIDEO_BODY_TYPE);
    if (!posted || posted->status != 201)
        return 0;
    return std::stoll(json_field(posted->body, "id"));
}

std::string video_of(int64_t id)
{
    return "/games/" + std::to_string(id) + ".webm";
}

// One sample of the server's metrics, -1 when it has none.
double video_metric(httplib::Client& client, const std::string& sample)
{
    std::istringstream lines(client.Get("/metrics")->body);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(sample + " ", 0) == 0)
            return std::stod(line.substr(sample.size() + 1));
    return -1;
}

// Asks for the video, a byte of it, until it is no longer being made.
httplib::Result video_once_made(httplib::Client& client, int64_t id)
{
    const auto deadline = std::chrono::steady_clock::now() + VIDEO_WAIT;
    for (;;) {
        httplib::Result asked = client.Get(video_of(id), {{"Range", "bytes=0-0"}});
        if (!asked || asked->status != 202 || std::chrono::steady_clock::now() > deadline)
            return asked;
        std::this_thread::sleep_for(VIDEO_LOOK);
    }
}

// With room for two videos, waiting or being made: the first is made, the
// second waits behind it, copies of either join it, and a third is turned
// away until there is room. A stop kills the one being made and leaves no
// part of it.
TEST(ScoreboardVideos, OneRendererWithABoundedQueueThatCopiesJoin)
{
    const std::string store = scratch_folder() + "/video_queue.sqlite3";
    ScoreboardProcess server(store, {"--video-queue", "2"});
    ASSERT_FALSE(server.url().empty());
    auto client = server.client();
    const int64_t first = enter_game(*client, 68);
    const int64_t second = enter_game(*client, 62);
    const int64_t third = enter_game(*client, 70);
    ASSERT_TRUE(first && second && third);

    const httplib::Result making = client->Get(video_of(first));
    ASSERT_EQ(making->status, 202) << making->body;
    EXPECT_FALSE(making->get_header_value("Retry-After").empty());
    EXPECT_EQ(making->get_header_value("Cache-Control"), "no-store");
    EXPECT_EQ(json_field(making->body, "video"), "\"making\"");
    EXPECT_EQ(json_field(making->body, "ahead"), "0");
    const httplib::Result waiting = client->Get(video_of(second));
    EXPECT_EQ(waiting->status, 202);
    EXPECT_EQ(json_field(waiting->body, "ahead"), "1");
    // Copies join what is there.
    for (const int64_t id : {first, second, first})
        EXPECT_EQ(client->Get(video_of(id))->status, 202) << id;
    // The renderer's thread takes the first as soon as it runs.
    const auto deadline = std::chrono::steady_clock::now() + VIDEO_WAIT;
    while (video_metric(*client, "vorantine_scoreboard_video_rendering") != 1 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(VIDEO_LOOK);
    EXPECT_EQ(video_metric(*client, "vorantine_scoreboard_video_rendering"), 1);
    EXPECT_EQ(video_metric(*client, "vorantine_scoreboard_video_queue_depth"), 1);
    const httplib::Result full = client->Get(video_of(third));
    EXPECT_EQ(full->status, 503) << full->body;
    EXPECT_FALSE(full->get_header_value("Retry-After").empty());
    EXPECT_EQ(client->Get(video_of(999))->status, 404);

    EXPECT_EQ(server.stop(), 0);
    EXPECT_EQ(files_in(store + "-videos"), std::set<std::string>{});
}

// Rank 10 of a table has a video and rank 11 none, on the page and at its
// address; a video larger than the cache is refused with the reason, and
// the refusal remembered rather than made again.
TEST(ScoreboardVideos, OnlyTheTopTenHaveVideosAndAFailureIsRemembered)
{
    const std::string store = scratch_folder() + "/video_ranks.sqlite3";
    // Asked for many times while its video is made.
    ScoreboardProcess server(store, {"--video-cache-mb", "1", "--requests-per-minute", "100000"});
    ASSERT_FALSE(server.url().empty());
    auto client = server.client();
    for (int seed = 60; seed <= 70; seed++)
        ASSERT_NE(enter_game(*client, seed), 0) << seed;
    const std::string table = client->Get("/api/scores?difficulty=1&limit=11")->body;
    const auto id_at_rank = [&table](int rank) {
        const size_t row = table.find("{\"rank\": " + std::to_string(rank) + ",");
        return std::stoll(json_field(table.substr(row, table.find('}', row) - row + 1), "id"));
    };
    const std::string page = client->Get("/")->body;
    size_t watches = 0;
    for (size_t at = page.find("class=\"watch\""); at != std::string::npos; at = page.find("class=\"watch\"", at + 1))
        watches++;
    EXPECT_EQ(watches, 10u);
    EXPECT_NE(page.find(video_of(id_at_rank(10))), std::string::npos);
    EXPECT_EQ(page.find(video_of(id_at_rank(11))), std::string::npos);
    const httplib::Result eleventh = client->Get(video_of(id_at_rank(11)));
    EXPECT_EQ(eleventh->status, 404);
    EXPECT_NE(eleventh->body.find("top 10"), std::string::npos) << eleventh->body;

    const httplib::Result failed = video_once_made(*client, id_at_rank(10));
    ASSERT_EQ(failed->status, 500) << failed->body;
    EXPECT_NE(failed->body.find("MB this server keeps"), std::string::npos) << failed->body;
    const httplib::Result again = client->Get(video_of(id_at_rank(10)));
    EXPECT_EQ(again->status, 500);
    EXPECT_EQ(again->body, failed->body);
    EXPECT_EQ(video_metric(*client, "vorantine_scoreboard_videos_total{outcome=\"failed\"}"), 1);
    EXPECT_EQ(video_metric(*client, "vorantine_scoreboard_videos_total{outcome=\"made\"}"), 0);
    EXPECT_EQ(video_metric(*client, "vorantine_scoreboard_video_queue_depth"), 0);
    EXPECT_GT(video_metric(*client, "vorantine_scoreboard_video_cpu_seconds_total"), 0);
    EXPECT_EQ(files_in(store + "-videos"), std::set<std::string>{});
}

// A client that takes a kept video a little at a time is cut off once it
// leaves the server waiting, and the cut is seen at once: the megabytes
// still queued for it are not sent on at its pace after the server let the
// connection go.
TEST(ScoreboardVideos, AReaderTooSlowIsCutOffAtOnce)
{
    ScoreboardProcess server(scratch_folder() + "/video_slow.sqlite3");
    ASSERT_FALSE(server.url().empty());
    auto client = server.client();
    const int64_t id = enter_game(*client, 66);
    ASSERT_NE(id, 0);
    const httplib::Result made = video_once_made(*client, id);
    ASSERT_EQ(made->status, 206) << made->body;
    const std::string range = made->get_header_value("Content-Range");
    const size_t size = std::stoul(range.substr(range.find('/') + 1));

    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int small_window = 4096;
    setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &small_window, sizeof small_window);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(server.port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const std::string ask = "GET " + video_of(id) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    ASSERT_EQ(send(fd, ask.data(), ask.size(), MSG_NOSIGNAL), static_cast<ssize_t>(ask.size()));
    // 1 KiB four times a second, from a small window.
    constexpr auto LOOK = std::chrono::milliseconds(250);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    size_t taken = 0;
    bool cut_off = false;
    while (!cut_off && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(LOOK);
        pollfd watched{fd, POLLIN, 0};
        if (poll(&watched, 1, 0) <= 0)
            continue;
        char piece[1024];
        const ssize_t got = recv(fd, piece, sizeof piece, 0);
        cut_off = got <= 0;
        taken += got > 0 ? static_cast<size_t>(got) : 0;
    }
    close(fd);
    EXPECT_TRUE(cut_off) << taken << " bytes of " << size << " taken in a minute";
    EXPECT_LT(taken, size);
    EXPECT_EQ(server.stop(), 0);
}

// No cap, no videos: the page offers none and the address says so.
TEST(ScoreboardVideos, ACapOfNothingMakesNoVideos)
{
    ScoreboardProcess server(scratch_folder() + "/video_none.sqlite3", {"--video-cache-mb", "0"});
    ASSERT_FALSE(server.url().empty());
    auto client = server.client();
    const int64_t id = enter_game(*client, 67);
    ASSERT_NE(id, 0);
    EXPECT_EQ(client->Get("/")->body.find("WATCH"), std::string::npos);
    const httplib::Result refused = client->Get(video_of(id));
    EXPECT_EQ(refused->status, 404);
    EXPECT_NE(refused->body.find("no videos"), std::string::npos) << refused->body;
    EXPECT_FALSE(std::filesystem::exists(scratch_folder() + "/video_none.sqlite3-videos"));
}

} // namespace
