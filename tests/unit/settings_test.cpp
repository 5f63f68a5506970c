// Reading the settings file: defaults, key bindings that must stay inside
// the keyboard array, and what is written back.
#include "game/settings.h"

#include "core/game_state.h"
#include "player/player.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

class SettingsFile : public testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/vt-settings-XXXXXX";
        const int fd = mkstemp(pattern);
        ASSERT_GE(fd, 0);
        close(fd);
        path_ = pattern;
    }
    void TearDown() override
    {
        set_config_file("");
        std::remove(path_.c_str());
    }
    void use(const std::string& contents)
    {
        std::ofstream(path_) << contents;
        set_config_file(path_.c_str());
    }
    std::string written()
    {
        flush_config_file();
        std::ifstream file(path_);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    std::string path_;
};

TEST_F(SettingsFile, AnEmptyFileGivesTheDefaults)
{
    use("");
    EXPECT_EQ(read_game_settings(), 0);
    EXPECT_EQ(game.vsync, 0);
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
    use("[Misc]\nSeed = 77\nvsync = 1\nHscore0 = 5\nHscore1 = 6000\nHscore2 = 7\nWindowed = 1\n");
    EXPECT_EQ(read_game_settings(), 1);
    EXPECT_EQ(game.vsync, 1);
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

TEST_F(SettingsFile, WritesBindingsAndOneHighScore)
{
    use("[Misc]\nWindowed = 1\n");
    read_key_bindings();
    bindings.key_fire = 45;
    save_key_bindings();
    game.high_scores[2] = 4321;
    save_high_score(2);
    const std::string text = written();
    EXPECT_NE(text.find("key_fire = 45"), std::string::npos) << text;
    EXPECT_NE(text.find("key_up = 84"), std::string::npos) << text;
    EXPECT_NE(text.find("Hscore2 = 4321"), std::string::npos) << text;
    EXPECT_EQ(text.find("Hscore0"), std::string::npos) << text;
    EXPECT_NE(text.find("Windowed = 1"), std::string::npos) << text;
}

} // namespace
