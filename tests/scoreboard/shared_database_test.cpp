// Two servers on one PostgreSQL database: what one enters, the other shows
// and refuses again; and a server whose database session ends connects
// again.
#include "postgresql_database.h"
#include "scoreboard_process.h"

#include "json_field.h"

#include <gtest/gtest.h>

namespace {

TEST(SharedDatabase, TwoServersServeOneTable)
{
    // The replay is recorded before either server starts, so both tests' posts carry the same
    // bytes.
    const std::string replay = simulator_replay(21, WHOLE_GAME_TICKS);
    const std::string db = fresh_postgresql_database("shared");
    ASSERT_FALSE(db.empty());
    ScoreboardProcess first(db);
    // Both servers share one database, so anything either writes is visible to the other.
    ScoreboardProcess second(db);
    ASSERT_FALSE(first.url().empty());
    ASSERT_FALSE(second.url().empty());

    const httplib::Result posted = first.client()->Post("/api/games?name=SHARED", replay, "application/octet-stream");
    ASSERT_EQ(posted->status, 201) << posted->body;
    // A score entered through the first server must appear in the second server's table.
    const httplib::Result seen = second.client()->Get("/api/scores?difficulty=1");
    EXPECT_NE(seen->body.find("\"name\": \"SHARED\""), std::string::npos) << seen->body;
    // The second server must return the stored replay byte for byte, under the id the first server
    // gave.
    EXPECT_EQ(second.client()->Get("/games/" + json_field(posted->body, "id") + ".vtr")->body, replay);
    const httplib::Result again = second.client()->Post("/api/games?name=AGAIN", replay, "application/octet-stream");
    // The same replay under a new name, sent to the other server, is refused as a duplicate with
    // 409.
    EXPECT_EQ(again->status, 409) << again->body;
}

TEST(SharedDatabase, AServerConnectsAgainWhenTheDatabaseEndsItsSession)
{
    const std::string db = fresh_postgresql_database("reconnect");
    ASSERT_FALSE(db.empty());
    ScoreboardProcess server(db);
    ASSERT_FALSE(server.url().empty());
    auto client = server.client();
    ASSERT_EQ(client->Post("/api/games?name=BEFORE", simulator_replay(22, WHOLE_GAME_TICKS),
                           "application/octet-stream")->status, 201);

    // This ends the server's database session while the server keeps running.
    end_postgresql_sessions(db);
    // The server must notice its dropped session on this read and connect again to answer.
    const httplib::Result seen = client->Get("/api/scores?difficulty=1");
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->status, 200) << seen->body;
    EXPECT_NE(seen->body.find("\"name\": \"BEFORE\""), std::string::npos) << seen->body;
    // Ending the session again checks that a write also reconnects, not only a read.
    end_postgresql_sessions(db);
    const httplib::Result posted =
        client->Post("/api/games?name=AFTER", simulator_replay(23, WHOLE_GAME_TICKS), "application/octet-stream");
    ASSERT_TRUE(posted);
    EXPECT_EQ(posted->status, 201) << posted->body;
}

} // namespace
