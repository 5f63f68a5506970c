// Two servers on one PostgreSQL database: what one enters, the other shows
// and refuses again.
#include "postgresql_database.h"
#include "scoreboard_process.h"

#include "json_field.h"

#include <gtest/gtest.h>

namespace {

TEST(SharedDatabase, TwoServersServeOneTable)
{
    const std::string replay = simulator_replay(21, WHOLE_GAME_TICKS);
    const std::string db = fresh_postgresql_database("shared");
    ASSERT_FALSE(db.empty());
    ScoreboardProcess first(db);
    ScoreboardProcess second(db);
    ASSERT_FALSE(first.url().empty());
    ASSERT_FALSE(second.url().empty());

    const httplib::Result posted = first.client()->Post("/api/games?name=SHARED", replay, "application/octet-stream");
    ASSERT_EQ(posted->status, 201) << posted->body;
    const httplib::Result seen = second.client()->Get("/api/scores?difficulty=1");
    EXPECT_NE(seen->body.find("\"name\": \"SHARED\""), std::string::npos) << seen->body;
    EXPECT_EQ(second.client()->Get("/games/" + json_field(posted->body, "id") + ".vtr")->body, replay);
    const httplib::Result again = second.client()->Post("/api/games?name=AGAIN", replay, "application/octet-stream");
    EXPECT_EQ(again->status, 409) << again->body;
}

} // namespace
