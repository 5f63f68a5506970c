// Where the game finds its data and keeps init.txt: beside itself in a run
// directory, under its prefix when installed, and in the player's
// configuration folder whenever it may not write beside its data.
#include "game/game_folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Folders laid out as the build and the install rules lay out the game.
class GameFolders : public testing::Test {
protected:
    // Makes a fresh folder for each test: mkdtemp swaps the trailing XXXXXX in the writable buffer
    // for a unique name, so root_ takes the changed pattern, and a failure to create it stops the
    // test at once.
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vt-folders-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
    }
    void TearDown() override
    {
        std::error_code ignored;
        // One test takes the write bit off run/; giving it back first lets remove_all delete what
        // is inside. Errors are ignored because not every test makes run/.
        fs::permissions(root_ / "run", fs::perms::owner_all, ignored);
        fs::remove_all(root_, ignored);
    }

    // A game at `folder`/vorantine, with gfx/ beside it when `with_data`.
    fs::path game_in(const fs::path& folder, bool with_data)
    {
        // A gfx/ folder beside the game marks that folder as holding the data. create_directories
        // makes the parent folder too, so the game file can be written in either case.
        fs::create_directories(with_data ? folder / "gfx" : folder);
        std::ofstream(folder / "vorantine") << "game";
        return folder / "vorantine";
    }
    fs::path run_directory_game() { return game_in(root_ / "run", true); }
    fs::path installed_game() { return game_in(root_ / "prefix" / "games", false); }
    fs::path installed_data() const
    {
        // The installed data lie at a relative path from the game's folder. lexically_normal folds
        // away any ".." so the result compares equal to a plain path, as the last check of the
        // first test shows.
        return (root_ / "prefix" / "games" / VT_INSTALLED_DATA_FROM_BINARY).lexically_normal();
    }

    fs::path root_;
};

TEST_F(GameFolders, DataBesideTheGameIsARunDirectoryElseTheDataUnderItsPrefix)
{
    EXPECT_EQ(find_data_directory(run_directory_game()), root_ / "run");

    const fs::path game = installed_game();
    // The path under the prefix is chosen even before its gfx/ exists, so an installed game with
    // no data beside it always gets that path.
    EXPECT_EQ(find_data_directory(game), installed_data()) << "the installed data need not be there yet";
    fs::create_directories(installed_data() / "gfx");
    EXPECT_EQ(find_data_directory(game), installed_data());
    EXPECT_EQ(installed_data(), root_ / "prefix" / "share" / "games" / "vorantine");

    // Data beside the game wins over data under its prefix.
    fs::create_directories(game.parent_path() / "gfx");
    // Once gfx/ appears beside the installed game, that folder takes over from the prefix's data.
    EXPECT_EQ(find_data_directory(game), game.parent_path());
}

TEST_F(GameFolders, SettingsBesideTheDataOfAWritableRunDirectoryElseInTheUsersFolder)
{
    const fs::path user = root_ / "home" / ".config" / "vorantine";

    const fs::path run_game = run_directory_game();
    EXPECT_EQ(choose_settings_file(run_game, find_data_directory(run_game), user), root_ / "run" / "init.txt");
    // An empty user folder changes nothing here: a writable run directory keeps init.txt beside
    // its data.
    EXPECT_EQ(choose_settings_file(run_game, find_data_directory(run_game), {}), root_ / "run" / "init.txt");

    const fs::path installed = installed_game();
    EXPECT_EQ(choose_settings_file(installed, find_data_directory(installed), user), user / "init.txt");
    // An installed game writes only to the user folder, so an empty one leaves no settings file at
    // all.
    EXPECT_EQ(choose_settings_file(installed, find_data_directory(installed), {}), fs::path())
        << "no home: no settings file";
}

TEST_F(GameFolders, ARunDirectoryThePlayerMayNotWriteKeepsTheSettingsInTheUsersFolder)
{
    // Root ignores permission bits, so run/ would stay writable and the test would prove nothing.
    if (geteuid() == 0)
        GTEST_SKIP() << "root may write anywhere";
    const fs::path user = root_ / "home" / ".config" / "vorantine";
    const fs::path game = run_directory_game();
    // Read and exec only: the game can still be found in run/, but nothing can be written there.
    fs::permissions(root_ / "run", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(choose_settings_file(game, find_data_directory(game), user), user / "init.txt");
}

// A null field stands for an unset environment variable, and an empty one for a variable set to
// "".
struct UserFolderCase {
    const char* xdg_config_home;
    const char* home;
    const char* expected;
};

class UserSettingsDirectory : public testing::TestWithParam<UserFolderCase> {};

TEST_P(UserSettingsDirectory, FollowsTheBaseDirectoryRules)
{
    const UserFolderCase& c = GetParam();
    EXPECT_EQ(user_settings_directory(c.xdg_config_home, c.home), fs::path(c.expected));
}

// XDG_CONFIG_HOME wins only when it is set to an absolute path. When it is unset, empty or
// relative, HOME/.config is used. When neither variable gives a folder, the result is the empty
// path.
INSTANTIATE_TEST_SUITE_P(
    GameFolders, UserSettingsDirectory,
    testing::Values(UserFolderCase{"/srv/config", "/home/pilot", "/srv/config/vorantine"},
                    UserFolderCase{nullptr, "/home/pilot", "/home/pilot/.config/vorantine"},
                    UserFolderCase{"", "/home/pilot", "/home/pilot/.config/vorantine"},
                    // A relative XDG_CONFIG_HOME is invalid and ignored.
                    UserFolderCase{"config", "/home/pilot", "/home/pilot/.config/vorantine"},
                    UserFolderCase{"/srv/config", nullptr, "/srv/config/vorantine"},
                    UserFolderCase{nullptr, nullptr, ""}, UserFolderCase{nullptr, "", ""}));

} // namespace
