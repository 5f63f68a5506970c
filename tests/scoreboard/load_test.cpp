// Many clients at once, valid games among invalid ones and repeats: every
// valid game is entered exactly once and nothing else is.
#include "scoreboard_process.h"

#include "game/game_version.h"
#include "replay/replay_file.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <mutex>
#include <thread>

namespace {

constexpr int CLIENTS = 8;
constexpr int VALID_GAMES = 25;
constexpr int FIRST_SEED = 100;

struct Submission {
    std::string name;
    std::string body;
    bool valid;
};

std::vector<Submission> submissions()
{
    std::vector<Submission> all;
    std::vector<Submission> repeats;
    for (int i = 0; i < VALID_GAMES; i++) {
        const std::string replay = simulator_replay(FIRST_SEED + i, WHOLE_GAME_TICKS);
        Replay decoded = *decode_replay(replay, game_version).replay;
        all.push_back({"VALID" + std::to_string(i), replay, true});
        repeats.push_back({"AGAIN" + std::to_string(i), replay, false});
        std::string damaged = replay;
        // Flipping the 0x20 bit of the byte a third of the way in damages the file itself, so the
        // server is expected to answer 400.
        damaged[damaged.size() / 3] ^= 0x20;
        all.push_back({"DAMAGED" + std::to_string(i), damaged, false});
        Replay off_course = decoded;
        // The checksum is changed after decoding and the replay is encoded again, so the file
        // reads well but its game disagrees with the simulation, and 422 is expected.
        off_course.checksums[1] ^= 1;
        all.push_back({"COURSE" + std::to_string(i), encode_replay(off_course), false});
        Replay other_version = decoded;
        // A replay naming another build is expected to get 409, the same status a repeat gets.
        other_version.start.game_version = "another build";
        all.push_back({"VERSION" + std::to_string(i), encode_replay(other_version), false});
        all.push_back({"CUT" + std::to_string(i), replay.substr(0, replay.size() - 1), false});
        all.push_back({"TEXT" + std::to_string(i), "not a game " + std::to_string(i), false});
        // The damaged copy, less its last byte and ending in '!', is expected to be refused with
        // 400 like the other broken files.
        all.push_back({"CRC" + std::to_string(i), damaged.substr(0, damaged.size() - 1) + '!', false});
    }
    // The same games again, some while the first is still verified.
    all.insert(all.end(), repeats.begin(), repeats.end());
    // Each seed gives seven submissions in the loop plus one repeat appended at the end: 8 × 25 =
    // 200, the count the test checks.
    return all;
}

TEST(ScoreboardLoad, EntersEveryValidGameOnceAndNothingElse)
{
    const std::vector<Submission> all = submissions();
    ASSERT_EQ(all.size(), 8u * VALID_GAMES);
    for (const Submission& s : all)
        ASSERT_FALSE(s.body.empty());
    ScoreboardProcess server(scratch_folder() + "/load.sqlite3",
                             {"--requests-per-minute", "100000", "--queue", std::to_string(2 * CLIENTS)});
    ASSERT_FALSE(server.url().empty());

    // Each thread claims the next index with one atomic increment, so every submission is posted
    // exactly once, whichever thread takes it.
    std::atomic<size_t> next{0};
    std::mutex mutex;
    std::map<std::string, int> statuses;
    std::vector<std::thread> clients;
    for (int c = 0; c < CLIENTS; c++)
        clients.emplace_back([&] {
            auto client = server.client();
            // i is set in the condition before the body uses it, and a thread stops once the index
            // passes the end.
            for (size_t i; (i = next++) < all.size();) {
                const httplib::Result result =
                    client->Post("/api/games?name=" + all[i].name, all[i].body, "application/octet-stream");
                std::lock_guard lock(mutex);
                // -1 records a post that got no answer at all, which then fails every status
                // expectation below.
                statuses[all[i].name] = result ? result->status : -1;
            }
        });
    for (std::thread& client : clients)
        client.join();

    const std::string table = server.client()->Get("/api/scores?difficulty=1&limit=100")->body;
    for (int i = 0; i < VALID_GAMES; i++) {
        const std::string valid = "VALID" + std::to_string(i);
        const std::string again = "AGAIN" + std::to_string(i);
        // Whichever of the two came first is entered, the other refused.
        EXPECT_EQ((statuses[valid] == 201) + (statuses[again] == 201), 1) << valid;
        EXPECT_EQ((statuses[valid] == 409) + (statuses[again] == 409), 1) << valid;
        const std::string entered = statuses[valid] == 201 ? valid : again;
        // Only the entered name of each pair should appear in the table.
        EXPECT_NE(table.find("\"name\": \"" + entered + "\""), std::string::npos) << entered;
        EXPECT_EQ(statuses["DAMAGED" + std::to_string(i)], 400);
        EXPECT_EQ(statuses["COURSE" + std::to_string(i)], 422);
        EXPECT_EQ(statuses["VERSION" + std::to_string(i)], 409);
        for (const char* damaged : {"CUT", "TEXT", "CRC"})
            EXPECT_EQ(statuses[damaged + std::to_string(i)], 400);
    }
    size_t rows = 0;
    // Each row carries one "rank" key, so counting them counts rows. The limit of 100 is above 25,
    // so a truncated answer cannot hide extra rows.
    for (size_t at = table.find("\"rank\""); at != std::string::npos; at = table.find("\"rank\"", at + 1))
        rows++;
    EXPECT_EQ(rows, static_cast<size_t>(VALID_GAMES));
}

} // namespace
