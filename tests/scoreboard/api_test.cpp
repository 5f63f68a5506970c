// The API against both stores: every refusal with its status and reason,
// and a verified game from submission to the tables and back as a replay.
#include "build_paths.h"
#include "postgresql_database.h"
#include "scoreboard_process.h"

#include "json_field.h"
#include "subprocess.h"
#include "server_limits.h"

#include "game/game_version.h"
#include "replay/replay_file.h"

#include <gtest/gtest.h>

namespace {

constexpr int VALID_SEED = 11;
// Far fewer ticks than WHOLE_GAME_TICKS, so a game recorded this long is one left before its end,
// which the "left" case expects to be refused as a forfeit.
constexpr int SHORT_GAME_TICKS = 400;

// Dereferences the decoded replay unchecked, relying on the bytes coming from simulator_replay for
// this build. It rewrites only the recorded version and re-encodes, so the result is a well-formed
// file that claims another build.
std::string with_version(const std::string& bytes, const std::string& version)
{
    Replay replay = *decode_replay(bytes, game_version).replay;
    replay.start.game_version = version;
    return encode_replay(replay);
}

// Flips the low bit of checksum 3 only, so the file still decodes but disagrees with a replay of
// it; the case below expects its reason to name tick 150.
std::string off_course(const std::string& bytes)
{
    Replay replay = *decode_replay(bytes, game_version).replay;
    replay.checksums[3] ^= 1;
    return encode_replay(replay);
}

// Appends a run repeating the last input for MAX_VERIFIED_TICKS more ticks, which puts the total
// past that limit. The checksum list is resized to the count replay_checksum_count gives for the
// new length, so the file stays consistent and only its length is wrong.
std::string too_long(const std::string& bytes)
{
    Replay replay = *decode_replay(bytes, game_version).replay;
    replay.runs.push_back({replay.runs.back().input, static_cast<uint32_t>(MAX_VERIFIED_TICKS)});
    replay.checksums.resize(replay_checksum_count(replay.ticks()));
    return encode_replay(replay);
}

// A generator state no seed reaches: every word even, or all zero.
std::string forged_state(const std::string& bytes, uint32_t word_mask)
{
    // Masks words from index 1 onward: a mask of ~1u clears each low bit, a mask of 0 clears each
    // word.
    Replay replay = *decode_replay(bytes, game_version).replay;
    for (size_t word = 1; word < replay.start.random.state.size(); word++)
        replay.start.random.state[word] &= word_mask;
    return encode_replay(replay);
}

std::string assisted(const std::string& bytes)
{
    Replay replay = *decode_replay(bytes, game_version).replay;
    // The refusal reason reports this value back as "speed assist at 70%".
    replay.start.speed = 70;
    return encode_replay(replay);
}

// Takes the bytes by value and flips alternate bits of the middle byte only, so the file keeps its
// shape and length but no longer matches its own CRC; the case expects "damaged" rather than "not
// a replay".
std::string damaged(std::string bytes)
{
    bytes[bytes.size() / 2] ^= 0x55;
    return bytes;
}

// One refused submission: `what` labels failures through SCOPED_TRACE, `status` is the expected
// HTTP status and `reason` a substring the JSON error must contain.
struct RefusalCase {
    const char* what;
    std::string body;
    int status;
    // Words the reason holds.
    const char* reason;
};

// Parameterised by the store name, "sqlite" or "postgresql", so each TEST_P runs once against each
// store.
class ScoreboardApi : public testing::TestWithParam<std::string> {
protected:
    // A fresh store of the kind under test.
    std::string database(const std::string& name)
    {
        // Any parameter other than "sqlite" gets a PostgreSQL database. The callers treat an empty
        // string as no store made and stop before starting a server.
        if (GetParam() == "sqlite")
            return scratch_folder() + "/" + name + ".sqlite3";
        return fresh_postgresql_database(name);
    }
};

TEST_P(ScoreboardApi, RefusesWhatIsNoWholeGameOfThisVersion)
{
    // One whole game is entered first, so the duplicate case has an entry 1 to name and the later
    // table check has a first row.
    const std::string valid = simulator_replay(VALID_SEED, WHOLE_GAME_TICKS);
    ASSERT_FALSE(valid.empty());
    const std::string db = database("refusals");
    ASSERT_FALSE(db.empty());
    ScoreboardProcess server(db);
    ASSERT_FALSE(server.url().empty());
    auto client = server.client();
    ASSERT_EQ(client->Post("/api/games?name=first", valid, "application/octet-stream")->status, 201);

    // All cases go to the same server in order. None of them may add a row, so the duplicate case
    // at the end still matches entry 1.
    const RefusalCase cases[] = {
        {"too large", std::string(MAX_SUBMISSION_BYTES + 1, 'x'), 413, "larger than"},
        {"not a replay", "hello", 400, "not a replay"},
        {"empty", "", 400, "not a replay"},
        {"damaged", damaged(valid), 400, "damaged"},
        {"another version", with_version(valid, "0.0.1 build elsewhere"), 409, "0.0.1 build elsewhere"},
        {"off its course", off_course(valid), 422, "after tick 150"},
        {"practice", simulator_replay(VALID_SEED, SHORT_GAME_TICKS, {"--practice", "core"}), 422, "practice"},
        {"test scenario", simulator_replay(VALID_SEED, SHORT_GAME_TICKS, {"--invulnerable"}), 422, "by hand"},
        {"too long", too_long(valid), 422, "longer than"},
        {"all-zero random state", forged_state(valid, 0), 400, "all even"},
        {"all-even random state", forged_state(valid, ~1u), 400, "all even"},
        {"assisted", assisted(valid), 422, "speed assist at 70%"},
        {"left", simulator_replay(VALID_SEED, SHORT_GAME_TICKS), 422, "forfeits"},
        {"duplicate", valid, 409, "same game as entry 1"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.what);
        const httplib::Result result = client->Post("/api/games?name=x", c.body, "application/octet-stream");
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, c.status);
        EXPECT_EQ(result->get_header_value("Content-Type"), "application/json");
        // Every refusal, whatever its status, is a JSON object whose first key is "error".
        EXPECT_TRUE(result->body.starts_with("{\"error\": ")) << result->body;
        EXPECT_NE(result->body.find(c.reason), std::string::npos) << result->body;
    }
    // The version refusal names this server's version too.
    const httplib::Result other = client->Post("/api/games", with_version(valid, "old"), "application/octet-stream");
    // Posted without a name, with a version unlike the one above, to check that the reason holds
    // both the file's version and this server's game_version.
    EXPECT_NE(other->body.find(game_version), std::string::npos) << other->body;

    const httplib::Result scores = client->Get("/api/scores?difficulty=1&limit=100");
    // Up to 100 rows are fetched; any rank 2 would mean a refused body had been entered.
    EXPECT_EQ(scores->body.find("\"rank\": 2"), std::string::npos) << "only the first game is entered: " << scores->body;
    // Difficulty 3 and a limit of 0 are refused as bad requests, while difficulties 0 and 1 are
    // accepted by the next test.
    EXPECT_EQ(client->Get("/api/scores?difficulty=3")->status, 400);
    EXPECT_EQ(client->Get("/api/scores?difficulty=1&limit=0")->status, 400);
    EXPECT_EQ(client->Get("/games/999.vtr")->status, 404);
}

TEST_P(ScoreboardApi, EntersAVerifiedGameWithTheFiguresOfItsOwnRun)
{
    const std::string replay = simulator_replay(VALID_SEED + 1, WHOLE_GAME_TICKS);
    ASSERT_FALSE(replay.empty());
    const std::string db = database("verified");
    ASSERT_FALSE(db.empty());
    ScoreboardProcess server(db);
    ASSERT_FALSE(server.url().empty());
    auto client = server.client();

    // What the game's own replay check finds in it.
    const std::string path = scratch_folder() + "/checked.vtr";
    ASSERT_FALSE(write_replay_file(path, *decode_replay(replay, game_version).replay));
    const std::string check = run_and_capture({build_paths::simulator, "--replay", path}, {});

    // Decoded, the name is " Ace\x01<pilot> with a long name ". The expected "Ace<pilot> with"
    // shows the surrounding spaces and the control byte gone and the rest cut short, while the
    // angle brackets are kept as they are in JSON.
    const httplib::Result posted =
        client->Post("/api/games?name=%20Ace%01%3Cpilot%3E%20with%20a%20long%20name%20", replay, "application/octet-stream");
    ASSERT_TRUE(posted);
    ASSERT_EQ(posted->status, 201) << posted->body;
    EXPECT_EQ(json_field(posted->body, "rank"), "1");
    EXPECT_EQ(json_field(posted->body, "name"), "\"Ace<pilot> with\"");
    EXPECT_EQ(json_field(posted->body, "score"), json_field(check, "score"));
    EXPECT_EQ(json_field(posted->body, "stage_reached"), json_field(check, "stage"));
    EXPECT_EQ(json_field(posted->body, "ticks"), json_field(check, "ticks"));
    EXPECT_EQ(json_field(posted->body, "difficulty"), "1");
    EXPECT_EQ(posted->get_header_value("X-Vorantine-Version"), game_version);

    // The download must give back the submitted bytes unchanged, under the replay content type.
    const std::string id = json_field(posted->body, "id");
    const httplib::Result download = client->Get("/games/" + id + ".vtr");
    ASSERT_EQ(download->status, 200);
    EXPECT_EQ(download->body, replay);
    EXPECT_EQ(download->get_header_value("Content-Type"), "application/x-vorantine-replay");

    const httplib::Result scores = client->Get("/api/scores?difficulty=1");
    EXPECT_NE(scores->body.find("\"name\": \"Ace<pilot> with\""), std::string::npos) << scores->body;
    // The game is filed under difficulty 1 only, so the difficulty 0 table has no ranked rows.
    EXPECT_EQ(client->Get("/api/scores?difficulty=0")->body.find("\"rank\""), std::string::npos);
    const httplib::Result page = client->Get("/");
    // On the HTML page the same name appears escaped, and the raw "<pilot>" never does.
    EXPECT_NE(page->body.find("Ace&lt;pilot&gt; with"), std::string::npos);
    EXPECT_EQ(page->body.find("<pilot>"), std::string::npos);
    EXPECT_NE(page->body.find(game_version), std::string::npos);
    EXPECT_NE(client->Get("/api/version")->body.find(game_version), std::string::npos);
}

// The name generator makes each instance's test name end in the store, for example .../sqlite or
// .../postgresql.
INSTANTIATE_TEST_SUITE_P(Stores, ScoreboardApi, testing::Values("sqlite", "postgresql"),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

TEST(ScoreboardLimits, TurnsAwayAClientPastItsRate)
{
    // Uses SQLite only, with a limit of 3 requests per minute, so the fourth request falls inside
    // the same minute and must be refused with 429 and a Retry-After of at least one second.
    ScoreboardProcess server(scratch_folder() + "/rate.sqlite3", {"--requests-per-minute", "3"});
    ASSERT_FALSE(server.url().empty());
    auto client = server.client();
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(client->Get("/api/version")->status, 200);
    const httplib::Result refused = client->Get("/api/version");
    EXPECT_EQ(refused->status, 429);
    EXPECT_GE(std::stoi(refused->get_header_value("Retry-After")), 1);
}

} // namespace
