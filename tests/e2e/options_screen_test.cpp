// OPTIONS on the title menu, on a desktop of the size most players have:
// every row driven with real keys, each in effect at once (the window's
// size read back from the X server), all written to init.txt and read
// back by the next start.
#include "game_screens.h"
#include "game_session.h"

#include "display/palette.h"
#include "frontend/menu_state.h"

#include <chrono>
#include <functional>
#include <initializer_list>

namespace {

using namespace std::chrono_literals;
using Seen = std::function<bool(const Screenshot&)>;

// Where the options screen writes its rows.
constexpr int ROW_X = 120;
constexpr int FIRST_ROW_Y = 160;
constexpr int ROW_SPACING = 30;

struct WindowPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The picture the game drew, from a grab of the desktop with its window
// at `place`, the picture enlarged `scale` times.
Screenshot game_picture(const Screenshot& shot, const WindowPlace& place, int scale)
{
    Screenshot picture;
    if (place.left + place.width > shot.width || place.top + place.height > shot.height)
        return picture;
    picture.width = place.width / scale;
    picture.height = place.height / scale;
    for (int y = 0; y < picture.height; y++)
        for (int x = 0; x < picture.width; x++)
            picture.pixels.push_back(shot.at(place.left + x * scale, place.top + y * scale));
    return picture;
}

class OptionsScreen : public GameSession {
protected:
    std::string screen_geometry() const override { return "1920x1080x24"; }
    void SetUp() override
    {
        GameSession::SetUp();
        compute_stage_palette(1, palette);
    }

    // What the game drew, as a 640x480 picture.
    Screenshot picture_of(const Screenshot& shot)
    {
        // The full screen is drawn over the desktop, twice the picture's
        // size and centred, while the window stays as it was.
        const WindowPlace place = full_screen ? WindowPlace{320, 60, 1280, 960} : window_place();
        const int scale = place.width / 640;
        if (scale < 1)
            return {};
        return game_picture(shot, place, scale);
    }
    Seen row(int index, const char* line)
    {
        return [=, this](const Screenshot& shot) {
            const Screenshot picture = picture_of(shot);
            return picture.width == 640 &&
                   shows_text(picture, palette, {line, ROW_X, FIRST_ROW_Y + ROW_SPACING * index});
        };
    }
    // With a score server set the menu shows ONLINE SCORES too.
    Seen menu_on(int selection, bool online_scores_shown = false)
    {
        return [=, this](const Screenshot& shot) {
            const Screenshot picture = picture_of(shot);
            return picture.width == 640 && showing_menu_on(picture, palette, selection, online_scores_shown);
        };
    }

    // Presses `key` once and waits for what it should bring.
    void step(const std::string& key, const Seen& seen, const char* what)
    {
        press(key, TAP_MS);
        ASSERT_TRUE(wait_for_screen(seen, 5s)) << what;
    }
    struct RowStep {
        const char* key;
        int row;
        const char* line;
    };
    // Each key in turn, each followed by its row's new line.
    void steps(std::initializer_list<RowStep> row_steps)
    {
        for (const RowStep& s : row_steps)
            ASSERT_NO_FATAL_FAILURE(step(s.key, row(s.row, s.line), s.line));
    }

    void open_options(bool online_scores_shown = false)
    {
        start_game();
        // Without a window manager the keys go to the window under the
        // pointer, which starts in the desktop's middle.
        ASSERT_FALSE(game_window().empty());
        run_x_tool({"xdotool", "mousemove", "100", "100"});
        ASSERT_TRUE(press_until("space", menu_on(MENU_START_GAME, online_scores_shown)));
        ASSERT_NO_FATAL_FAILURE(step("Up", menu_on(MENU_EXIT, online_scores_shown), "EXIT"));
        ASSERT_NO_FATAL_FAILURE(step("Up", menu_on(MENU_OPTIONS, online_scores_shown), "OPTIONS"));
    }

    WindowPlace window_place()
    {
        const std::string info = run_x_tool({"xwininfo", "-id", game_window()});
        const auto field = [&](const std::string& name) {
            const size_t at = info.find(name + ": ");
            return at == std::string::npos ? -1 : std::stoi(info.substr(at + name.size() + 2));
        };
        return {field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height")};
    }
    std::string window_size()
    {
        const WindowPlace place = window_place();
        return std::to_string(place.width) + "x" + std::to_string(place.height);
    }
    bool wait_for_window_size(const std::string& size)
    {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (std::chrono::steady_clock::now() < deadline)
            if (window_size() == size)
                return true;
        return false;
    }

    PALETTE palette;
    bool full_screen = false;
};

TEST_F(OptionsScreen, EveryRowTakesEffectAtOnceIsSavedAndIsReadBack)
{
    write_settings("WindowScale = 1\nPlayerName = Player\n");
    ASSERT_NO_FATAL_FAILURE(open_options());
    // Up from the top goes round to BACK, then up the rows.
    ASSERT_NO_FATAL_FAILURE(steps({{"Return", 0, "MUSIC - 10"},
                                   {"Left", 0, "MUSIC - 9"},
                                   {"Down", 1, "EFFECTS - 10"},
                                   {"Left", 1, "EFFECTS - 9"},
                                   {"Left", 1, "EFFECTS - 8"},
                                   {"Up", 0, "MUSIC - 9"},
                                   {"Up", 7, "BACK"},
                                   {"Up", 6, "SCORE SERVER - OFF"}}));
    ASSERT_NO_FATAL_FAILURE(step("Return", row(6, "SCORE SERVER - _"), "typing the address"));
    run_x_tool({"xdotool", "type", "--delay", "60", "no:where"});
    ASSERT_NO_FATAL_FAILURE(step("Return", row(6, "SCORE SERVER - no:where_"), "an address with no port number"));
    ASSERT_TRUE(wait_for_screen([&](const Screenshot& shot) {
        return shows_text(picture_of(shot), palette, {"NOT AN ADDRESS", 320, 406, TextAlign::CENTRE, 8});
    }, 5s));
    for (int i = 0; i < 8; i++)
        press("BackSpace", TAP_MS);
    run_x_tool({"xdotool", "type", "--delay", "60", "127.0.0.1:8040"});
    ASSERT_NO_FATAL_FAILURE(step("Return", row(6, "SCORE SERVER - 127.0.0.1:8040"), "the address taken"));

    ASSERT_NO_FATAL_FAILURE(step("Up", row(5, "PLAYER NAME - Player"), "name row"));
    ASSERT_NO_FATAL_FAILURE(step("Return", row(5, "PLAYER NAME - Player_"), "typing the name"));
    for (int i = 0; i < 6; i++)
        press("BackSpace", TAP_MS);
    run_x_tool({"xdotool", "type", "--delay", "60", "Ace Pilot of the Seam"});
    ASSERT_NO_FATAL_FAILURE(step("Return", row(5, "PLAYER NAME - Ace Pilot of the"), "sixteen characters"));

    ASSERT_NO_FATAL_FAILURE(steps({{"Up", 4, "GAME SPEED - 100%"},
                                   {"Right", 4, "GAME SPEED - 90%"},
                                   {"Right", 4, "GAME SPEED - 80%"},
                                   {"Right", 4, "GAME SPEED - 70%"},
                                   {"Up", 3, "FULL SCREEN - OFF"}}));
    full_screen = true;
    ASSERT_NO_FATAL_FAILURE(step("Right", row(3, "FULL SCREEN - ON"), "full screen"));
    full_screen = false;
    ASSERT_NO_FATAL_FAILURE(step("Left", row(3, "FULL SCREEN - OFF"), "the window again"));
    EXPECT_EQ(window_size(), "640x480");
    // The full screen took the pointer to its middle.
    run_x_tool({"xdotool", "mousemove", "100", "100"});
    ASSERT_NO_FATAL_FAILURE(step("Up", row(2, "WINDOW SCALE - 1X"), "scale row"));
    // AUTO, then only 1x and 2x: 3x is 1440 high.
    press("Right", TAP_MS);
    EXPECT_TRUE(wait_for_window_size("1280x960")) << window_size();
    ASSERT_TRUE(wait_for_screen(row(2, "WINDOW SCALE - 2X"), 5s));
    press("Right", TAP_MS);
    ASSERT_TRUE(wait_for_screen(row(2, "WINDOW SCALE - 2X"), 5s)) << "no larger factor fits";
    // The server just named brings ONLINE SCORES at once.
    ASSERT_NO_FATAL_FAILURE(step("Escape", menu_on(MENU_OPTIONS, true), "the menu"));

    const std::string settings = read_settings_file();
    for (const char* line : {"MusicVolume = 90\n", "EffectVolume = 80\n", "ScoreServer = 127.0.0.1:8040\n",
                             "PlayerName = Ace Pilot of the\n", "GameSpeed = 70\n", "Windowed = 1\n",
                             "WindowScale = 2\n"})
        EXPECT_NE(settings.find(line), std::string::npos) << line << " in\n" << settings;

    press_close_button(game_window());
    ASSERT_EQ(wait_for_game_exit(10s), 0);
    ASSERT_NO_FATAL_FAILURE(open_options(true));
    EXPECT_EQ(window_size(), "1280x960");
    ASSERT_NO_FATAL_FAILURE(step("Return", row(0, "MUSIC - 9"), "the options again"));
    for (const auto& [index, line] : {std::pair{1, "EFFECTS - 8"}, {2, "WINDOW SCALE - 2X"}, {3, "FULL SCREEN - OFF"},
                                      {4, "GAME SPEED - 70%"}, {5, "PLAYER NAME - Ace Pilot of the"},
                                      {6, "SCORE SERVER - 127.0.0.1:8040"}})
        EXPECT_TRUE(wait_for_screen(row(index, line), 5s)) << line;
}

} // namespace
