// The game as `cmake --install` lays it out, started the way a desktop menu
// starts it: from a folder that has nothing of the game's, for a player whose
// configuration folder does not exist yet. It finds its data under its
// prefix, and makes the configuration folder and its init.txt there.
#include "build_paths.h"
#include "game_screens.h"
#include "game_session.h"

#include "display/palette.h"
#include "frontend/menu_state.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;


class InstalledGame : public GameSession {
protected:
    void SetUp() override
    {
        GameSession::SetUp();
        prefix_ = work_directory() / "prefix";
        home_ = work_directory() / "home";
        fs::create_directories(home_);
        const std::string log =
            run_and_capture({build_paths::cmake_command, "--install", build_paths::build_dir, "--prefix", prefix_.string()}, {});
        ASSERT_TRUE(fs::exists(game())) << log;
        compute_stage_palette(1, palette_);
    }

    fs::path game() const { return prefix_ / VT_INSTALLED_GAME; }

    // The title menu with `selection` highlighted.
    bool menu_on(const Screenshot& shot, int selection) const
    {
        const int bar_top = 195 + 30 * shown_menu_row(selection);
        return shows_text(shot, palette_, {"START GAME", 400, 200}) && shows_text(shot, palette_, {"EXIT", 400, 380})
            && shows_colour(shot, palette_, 375, bar_top + 10, 81) && shows_colour(shot, palette_, 375, bar_top - 2, 0);
    }

    fs::path prefix_;
    fs::path home_;
    PALETTE palette_;
};

std::string contents(const fs::path& file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(InstalledGame, StartsFromAnyFolderAndKeepsItsSettingsInTheConfigurationFolder)
{
    const fs::path desktop = work_directory() / "desktop";
    fs::create_directories(desktop);
    start_program({"env", "-u", "XDG_CONFIG_HOME", game().string()}, desktop, {"HOME=" + home_.string()});
    ASSERT_TRUE(wait_for_screen(showing_press_space_screen)) << messages();

    press("space", TAP_MS);
    ASSERT_TRUE(wait_for_screen([&](const Screenshot& shot) { return menu_on(shot, MENU_START_GAME); }));
    press("Up", TAP_MS); // wraps round to EXIT
    ASSERT_TRUE(wait_for_screen([&](const Screenshot& shot) { return menu_on(shot, MENU_EXIT); }));
    press("space", TAP_MS);
    EXPECT_EQ(wait_for_game_exit(std::chrono::seconds(5)), 0);

    const fs::path folder = home_ / ".config" / "vorantine";
    EXPECT_EQ(contents(folder / "init.txt"), "[Misc]\nWindowed = 1\n");
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all) << "the folder is the player's alone";
    EXPECT_TRUE(fs::is_empty(desktop));
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(prefix_))
        EXPECT_NE(entry.path().filename(), "init.txt") << "nothing is written into the installed game";
}

} // namespace
