// The settings file: defaults, key bindings that must stay inside the
// keyboard array, and saving records and keys at once, whole, without
// losing a line of the player's file, or else saying so.
#include "game/settings.h"

#include "core/game_speed.h"
#include "core/game_state.h"
#include "core/player_state.h"
#include "core/settings_text.h"
#include "display/retrace.h"
#include "game/game_loop.h"
#include "replay/last_game.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class SettingsFile : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vt-settings-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        directory_ = pattern;
        path_ = (directory_ / "init.txt").string();
        saved_game_scores_ = std::to_array(game.high_scores);
        saved_bindings_ = bindings;
    }
    void TearDown() override
    {
        use_settings_file("");
        fs::remove_all(directory_);
        std::copy(saved_game_scores_.begin(), saved_game_scores_.end(), game.high_scores);
        bindings = saved_bindings_;
        game.score = 0;
        game.new_high_score = NO_NEW_HIGH_SCORE;
    }
    void use(const std::string& contents)
    {
        std::ofstream(path_, std::ios::binary) << contents;
        use_settings_file(path_.c_str());
    }
    std::string written() const
    {
        std::ifstream file(path_, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    void make_read_only(bool read_only)
    {
        fs::permissions(path_, read_only ? fs::perms::owner_read : fs::perms::owner_read | fs::perms::owner_write);
    }
    // A game on `difficulty` that ends with `score`.
    void end_game(int difficulty, int score)
    {
        game.difficulty = difficulty;
        game.score = score;
        record_high_score();
    }

    fs::path directory_;
    std::string path_;
    std::array<int, DIFFICULTY_COUNT> saved_game_scores_{};
    KeyBindings saved_bindings_{};
};

TEST_F(SettingsFile, AnEmptyFileGivesTheDefaults)
{
    use("");
    EXPECT_EQ(read_game_settings(), 0);
    EXPECT_EQ(game_speed, FULL_SPEED);
    EXPECT_EQ(frame_pacing.vsync, 0);
    for (int score : game.high_scores)
        EXPECT_EQ(score, 100);
    read_key_bindings();
    EXPECT_EQ(bindings.key_up, KEY_UP);
    EXPECT_EQ(bindings.key_down, KEY_DOWN);
    EXPECT_EQ(bindings.key_left, KEY_LEFT);
    EXPECT_EQ(bindings.key_right, KEY_RIGHT);
    EXPECT_EQ(bindings.key_fire, KEY_Z);
    EXPECT_EQ(bindings.key_charge, KEY_X);
    EXPECT_EQ(bindings.key_switch, KEY_C);
    EXPECT_EQ(bindings.key_autofire, KEY_A);
}

TEST_F(SettingsFile, ReadsScoresWindowAndSeed)
{
    use("[Misc]\nSeed = 77\nvsync = 1\nHscore0 = 5\nHscore1 = 6000\nHscore2 = 7\nWindowed = 1\nGameSpeed = 80\n");
    EXPECT_EQ(read_game_settings(), 1);
    EXPECT_EQ(game_speed, 80);
    game_speed = FULL_SPEED;
    EXPECT_EQ(frame_pacing.vsync, 1);
    EXPECT_EQ(game.high_scores[0], 5);
    EXPECT_EQ(game.high_scores[1], 6000);
    EXPECT_EQ(game.high_scores[2], 7);
    const int first_after_seed = rand();
    srand(77);
    EXPECT_EQ(rand(), first_after_seed);
}

TEST_F(SettingsFile, KeysOutsideTheKeyboardArrayKeepTheirDefaults)
{
    const struct {
        const char* value;
        int expected;
    } cases[] = {{"1", 1}, {"126", 126}, {"45", 45}, {"0", KEY_Z}, {"127", KEY_Z}, {"-3", KEY_Z}, {"99999", KEY_Z}};
    for (const auto& c : cases) {
        use(std::string("[Misc]\nkey_fire = ") + c.value + "\n");
        read_key_bindings();
        EXPECT_EQ(bindings.key_fire, c.expected) << "key_fire = " << c.value;
    }
}

// A file with lines the game does not own: a comment, a setting of no use
// to the game, another section.
const std::string players_file = "# my settings\n[Misc]\nWindowed = 1\nHscore2 = 7000\nmystery = 3\n\n"
                                 "[Elsewhere]\nkey_fire = 2\n";

TEST_F(SettingsFile, ARecordAndNewKeysAreInTheFileAtOnceWithEveryOtherLineKept)
{
    use(players_file);
    read_game_settings();
    end_game(2, 9000);
    EXPECT_EQ(game.new_high_score, 2);
    EXPECT_EQ(written(), with_settings(players_file, "Misc", {{"Hscore2", 9000}}));

    read_key_bindings();
    bindings.key_fire = 45;
    save_key_bindings();
    const std::string text = written();
    EXPECT_NE(text.find("key_fire = 45\n"), std::string::npos) << text;
    EXPECT_NE(text.find("key_up = 84\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Hscore2 = 9000\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("Hscore0"), std::string::npos) << text;
    EXPECT_NE(text.find("# my settings\n"), std::string::npos) << text;
    EXPECT_NE(text.find("mystery = 3\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n\n[Elsewhere]\nkey_fire = 2\n"), std::string::npos) << text;
    EXPECT_FALSE(settings_unsaved());

    // The library's copy was never changed, so its exit handler leaves the
    // file alone.
    flush_config_file();
    EXPECT_EQ(written(), text);
}

// The last game's replay follows the settings file wherever it is kept.
TEST_F(SettingsFile, TheLastGameIsKeptBesideTheSettingsFile)
{
    const struct {
        const char* settings;
        const char* last_game;
    } cases[] = {
        {"init.txt", "last_game.vtr"},
        {"/home/player/.config/vorantine/init.txt", "/home/player/.config/vorantine/last_game.vtr"},
        {"/init.txt", "/last_game.vtr"},
        {"", ""},
    };
    for (const auto& c : cases) {
        use_settings_file(c.settings);
        EXPECT_EQ(last_game_path(), c.last_game) << c.settings;
    }
}

TEST_F(SettingsFile, AScoreThatIsNoRecordWritesNothing)
{
    use(players_file);
    read_game_settings();
    end_game(2, 7000);
    EXPECT_EQ(game.new_high_score, NO_NEW_HIGH_SCORE);
    EXPECT_EQ(written(), players_file);
}

TEST_F(SettingsFile, ASaveOverAReadOnlyFileIsReportedKeepsTheFileAndIsTriedAgainOnTheWayOut)
{
    use(players_file);
    read_game_settings();
    make_read_only(true);
    testing::internal::CaptureStderr();
    end_game(1, 500);
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_NE(report.find("could not save the settings to " + path_ + " (it is read-only)"), std::string::npos)
        << report;
    EXPECT_EQ(written(), players_file);
    EXPECT_TRUE(settings_unsaved());
    EXPECT_EQ(game.high_scores[1], 500) << "the menu shows the record all the same";

    make_read_only(false);
    save_settings_if_unsaved();
    EXPECT_NE(written().find("Hscore1 = 500\n"), std::string::npos) << written();
    EXPECT_FALSE(settings_unsaved());
}

TEST_F(SettingsFile, TheNextSaveWritesWhatAFailedOneCouldNot)
{
    use(players_file);
    read_key_bindings();
    make_read_only(true);
    bindings.key_charge = 50;
    testing::internal::CaptureStderr();
    save_key_bindings();
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(settings_unsaved());

    make_read_only(false);
    end_game(0, 800);
    const std::string text = written();
    EXPECT_NE(text.find("key_charge = 50\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Hscore0 = 800\n"), std::string::npos) << text;
    EXPECT_FALSE(settings_unsaved());
}

TEST_F(SettingsFile, KilledAtAnyMomentOfItsSavesTheFileIsAlwaysWhole)
{
    // A long file makes every save take a while, so the kills land inside
    // the saves: while writing, flushing or renaming.
    std::string original = "[Misc]\n";
    for (int i = 0; i < 5000; i++)
        original += "# line " + std::to_string(i) + " of the player's notes\n";
    original += "Hscore1 = 100\n";
    use(original);
    read_game_settings();

    std::mt19937 pause(7);
    for (int round = 0; round < 12; round++) {
        const pid_t saver = fork();
        if (saver == 0) {
            for (int score = 1000 * round;; score++) {
                game.high_scores[1] = score;
                save_high_score(1);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + pause() % 30));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);

        const std::string text = written();
        const size_t record = text.rfind("Hscore1 = ");
        ASSERT_NE(record, std::string::npos) << "round " << round;
        const int score = std::atoi(text.c_str() + record + 10);
        EXPECT_EQ(text, with_settings(original, "Misc", {{"Hscore1", score}})) << "round " << round;
    }
}

// The file is read as bytes: a byte above 127 in a comment hides neither
// the end of its line nor the settings after it, on reading or after a save.
TEST_F(SettingsFile, BytesAbove127AreReadAsBytesBeforeAndAfterASave)
{
    use("[Misc]\n# caf\xe9\nWindowed = 1\nHscore0 = 5000\n");
    EXPECT_EQ(read_game_settings(), 1);
    EXPECT_EQ(game.high_scores[0], 5000);
    end_game(1, 6000);
    use_settings_file(path_.c_str());
    read_game_settings();
    EXPECT_EQ(game.high_scores[0], 5000);
    EXPECT_EQ(game.high_scores[1], 6000);
    EXPECT_NE(written().find("# caf\xe9\n"), std::string::npos);
}

// Not a plain file: a pipe would keep the game waiting for a writer, a
// device without end would fill its memory. Both are passed over, and
// never replaced.
TEST_F(SettingsFile, APipeOrADeviceInItsPlaceGivesTheDefaultsAndIsNeverWritten)
{
    for (const bool pipe : {true, false}) {
        SCOPED_TRACE(pipe ? "a pipe" : "a link to /dev/zero");
        fs::remove(path_);
        if (pipe)
            ASSERT_EQ(mkfifo(path_.c_str(), 0600), 0);
        else
            fs::create_symlink("/dev/zero", path_);
        use_settings_file(path_.c_str());
        EXPECT_EQ(read_game_settings(), 0);
        EXPECT_EQ(game.high_scores[2], 100);
        end_game(2, 9000);
        EXPECT_TRUE(settings_unsaved());
    }
}

// Two copies of the game saving at once each keep their record: the read,
// the change and the rename of one never interleave with the other's.
TEST_F(SettingsFile, TwoCopiesSavingAtOnceKeepBothRecords)
{
    use("[Misc]\n");
    constexpr int SAVES = 60;
    pid_t copies[2];
    for (int copy = 0; copy < 2; copy++) {
        copies[copy] = fork();
        if (copies[copy] == 0) {
            use_settings_file(path_.c_str());
            for (int score = 1; score <= SAVES; score++) {
                game.high_scores[copy] = score;
                save_high_score(copy);
            }
            _exit(settings_unsaved() ? 1 : 0);
        }
    }
    for (const pid_t copy : copies) {
        int status = 0;
        waitpid(copy, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    use_settings_file(path_.c_str());
    read_game_settings();
    EXPECT_EQ(game.high_scores[0], SAVES);
    EXPECT_EQ(game.high_scores[1], SAVES);
}

// Two copies on one file: the later one to save holds records that are
// stale by then, the lower score on the same difficulty and an old record
// on another. The file keeps the higher of each.
TEST_F(SettingsFile, ACopySavingLaterNeverLowersARecordAnotherCopySaved)
{
    use("[Misc]\n");
    read_game_settings();
    end_game(0, 2000);
    const pid_t other_copy = fork();
    if (other_copy == 0) {
        end_game(0, 4000);
        end_game(1, 5000);
        _exit(settings_unsaved() ? 1 : 0);
    }
    int status = 0;
    waitpid(other_copy, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    end_game(1, 3000);
    EXPECT_FALSE(settings_unsaved());
    use_settings_file(path_.c_str());
    read_game_settings();
    EXPECT_EQ(game.high_scores[0], 4000);
    EXPECT_EQ(game.high_scores[1], 5000);
}

// A file just under the size the game reads: a save that would take it
// past that is refused and the file kept, so the next start still reads
// every setting in it.
TEST_F(SettingsFile, ASaveThatWouldMakeTheFileTooLargeToReadKeepsTheOldOne)
{
    constexpr size_t READ_LIMIT = 1u << 20;
    std::string original = "[Misc]\nHscore1 = 7000\n";
    original += std::string(READ_LIMIT - original.size() - 2, '#') + "\n";
    use(original);
    read_game_settings();
    bindings.key_fire = KEY_K;
    save_key_bindings();
    EXPECT_TRUE(settings_unsaved());
    EXPECT_EQ(written(), original);
    use_settings_file(path_.c_str());
    read_game_settings();
    EXPECT_EQ(game.high_scores[1], 7000);
}

TEST_F(SettingsFile, ASaveClearsTheTemporaryFilesAKilledSaveLeftBehind)
{
    use("[Misc]\n");
    for (const char* name : {"init.txt.a1B2c3", "init.txt.ZZZZZZ", "init.txt.keep", "other.txt.a1B2c3"})
        std::ofstream(directory_ / name) << "left behind";
    end_game(0, 4000);
    EXPECT_FALSE(fs::exists(directory_ / "init.txt.a1B2c3"));
    EXPECT_FALSE(fs::exists(directory_ / "init.txt.ZZZZZZ"));
    EXPECT_TRUE(fs::exists(directory_ / "init.txt.keep"));
    EXPECT_TRUE(fs::exists(directory_ / "other.txt.a1B2c3"));
}

} // namespace
