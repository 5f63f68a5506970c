// Which finished games go to the score server the settings name, and what
// the menu and standard error are told of the answer.
#include "game/practice.h"
#include "game/score_sending.h"
#include "game/settings.h"
#include "replay_file_support.h"
#include "score_server_fixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

namespace {

namespace fs = std::filesystem;

// Starts from sample_replay() and changes only the ending, the practice boss and the speed, which
// default to NO_PRACTICE and FULL_SPEED, so each case differs from the others in those fields
// alone.
Replay finished_game(GameEnding ending, int practice_boss = NO_PRACTICE, int speed = FULL_SPEED)
{
    Replay replay = sample_replay();
    replay.ending = ending;
    replay.start.practice_boss = practice_boss;
    replay.start.speed = speed;
    return replay;
}

// Each refused case changes one thing from a wanted game: the game was LEFT, a practice boss at
// either end of the range (1 and PRACTICE_CHOICES - 1), an empty server, or speed 90.
TEST(ScoreWanted, OnlyWholeGamesPlayedToTheirEndAndOnlyWithAServer)
{
    struct Case {
        GameEnding ending;
        int practice_boss;
        const char* server;
        bool wanted;
        // Given a default so that only the last case has to name it.
        int speed = FULL_SPEED;
    };
    const Case cases[] = {
        {GameEnding::GAME_OVER, NO_PRACTICE, "127.0.0.1:8040", true},
        {GameEnding::WON, NO_PRACTICE, "127.0.0.1:8040", true},
        {GameEnding::LEFT, NO_PRACTICE, "127.0.0.1:8040", false},
        {GameEnding::WON, 1, "127.0.0.1:8040", false},
        {GameEnding::GAME_OVER, PRACTICE_CHOICES - 1, "127.0.0.1:8040", false},
        {GameEnding::WON, NO_PRACTICE, "", false},
        {GameEnding::WON, NO_PRACTICE, "127.0.0.1:8040", false, 90},
    };
    // The message prints the case's fields, since a failing EXPECT inside a loop would otherwise
    // not say which case it was.
    for (const Case& c : cases)
        EXPECT_EQ(score_wanted(finished_game(c.ending, c.practice_boss, c.speed), c.server), c.wanted)
            << static_cast<int>(c.ending) << " " << c.practice_boss << " '" << c.server << "' " << c.speed << "%";
}

// The game's own sending, with the settings file naming the server.
class ScoreSending : public FakeScoreServer {
protected:
    void SetUp() override
    {
        FakeScoreServer::SetUp();
        // mkdtemp replaces the trailing XXXXXX in place and creates the directory, so it needs the
        // writable buffer of pattern; on a null result SetUp stops before directory_ is set.
        std::string pattern = (std::filesystem::temp_directory_path() / "vt-score-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        directory_ = pattern;
    }
    void TearDown() override
    {
        // Points the settings away from the file before the directory holding it is removed.
        use_settings_file("");
        fs::remove_all(directory_);
        FakeScoreServer::TearDown();
    }
    void use_settings(const std::string& misc)
    {
        const std::string path = (directory_ / "init.txt").string();
        // The unnamed ofstream is flushed and closed at the end of this statement, so the file is
        // whole before use_settings_file is called.
        std::ofstream(path, std::ios::binary) << "[Misc]\n" << misc;
        use_settings_file(path.c_str());
    }

    // The sending thread's answer, as the menu takes it frame by frame.
    static std::optional<ScoreNotice> notice_when_answered()
    {
        // Polls every 5 ms for up to 20 seconds; nullopt means no answer came in that time, and
        // the callers' ASSERT then fails.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            if (std::optional<ScoreNotice> notice = take_score_notice())
                return notice;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return std::nullopt;
    }

    fs::path directory_;
};

TEST_F(ScoreSending, AFinishedGameGoesWithItsReplayAndNameAndItsRankComesBack)
{
    use_settings("ScoreServer = " + address() + "\nPlayerName =   Ace Pilot of the Long Night\n");
    const Replay replay = finished_game(GameEnding::GAME_OVER);
    send_score(replay);
    const std::optional<ScoreNotice> notice = notice_when_answered();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->text, "SCORE SENT - RANK 3");
    EXPECT_TRUE(notice->entered);
    // Taking the notice removes it, so a second take finds nothing.
    EXPECT_EQ(take_score_notice(), std::nullopt) << "an answer is news once";

    const std::vector<Received> received = this->received();
    ASSERT_EQ(received.size(), 1u);
    // "   Ace Pilot of the Long Night" arrives as "Ace Pilot of the": the leading spaces are
    // dropped and the name is cut to its first 16 characters.
    EXPECT_EQ(received[0].name, "Ace Pilot of the");
    EXPECT_EQ(received[0].body, encode_replay(replay));
}

TEST_F(ScoreSending, ARefusalShowsOnTheMenuWithItsReasonOnStandardError)
{
    use_settings("ScoreServer = http://" + address() + "\n");
    // The menu notice only says that sending failed; the status and the server's error text go to
    // standard error.
    answer({409, R"({"error": "already entered"})", ""});
    send_score(finished_game(GameEnding::WON));
    testing::internal::CaptureStderr();
    const std::optional<ScoreNotice> notice = notice_when_answered();
    const std::string error = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->text, "COULD NOT SEND SCORE");
    EXPECT_FALSE(notice->entered);
    EXPECT_EQ(error, "vorantine: could not send the score to http://" + address() +
                         ": the server refused the game (status 409: already entered)\n");
    ASSERT_EQ(received().size(), 1u);
    // With no PlayerName in the settings, the name sent is "PLAYER".
    EXPECT_EQ(received()[0].name, "PLAYER");
}

size_t threads_of_this_process()
{
    // Each entry of /proc/self/task is one thread of this process, so a sending thread started by
    // send_score would raise the count.
    return static_cast<size_t>(std::distance(fs::directory_iterator("/proc/self/task"), fs::directory_iterator()));
}

// No sending thread is started, so no socket can be opened: the games that
// are not sent leave the process as it was.
TEST_F(ScoreSending, NothingIsMadeForAGameThatIsNotSent)
{
    struct Case {
        const char* settings;
        GameEnding ending;
        int practice_boss;
    };
    // Kept in a named string so that the c_str() pointers stored in cases stay valid through the
    // loop.
    const std::string server = "ScoreServer = " + address() + "\n";
    const Case cases[] = {
        {"", GameEnding::WON, NO_PRACTICE},
        {"ScoreServer =\nPlayerName = ACE\n", GameEnding::GAME_OVER, NO_PRACTICE},
        {server.c_str(), GameEnding::WON, 2},
        {server.c_str(), GameEnding::LEFT, NO_PRACTICE},
    };
    for (const Case& c : cases) {
        use_settings(c.settings);
        const size_t threads = threads_of_this_process();
        send_score(finished_game(c.ending, c.practice_boss));
        // An equal thread count before and after send_score shows that no sending thread was
        // started for this case.
        EXPECT_EQ(threads_of_this_process(), threads) << c.settings;
        EXPECT_EQ(take_score_notice(), std::nullopt) << c.settings;
    }
    // Across all four cases the fake server received no request.
    EXPECT_TRUE(received().empty());
}

} // namespace
