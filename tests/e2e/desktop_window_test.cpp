// The game's window on a desktop: its size per WindowScale, its name, class
// and icon as X tools read them, the close button from the menu and from
// play, and the pause, which freezes the picture and keeps the replay good.
#include "build_paths.h"
#include "game_screens.h"
#include "game_session.h"

#include "display/palette.h"
#include "frontend/menu_state.h"

#include <png.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

const RGB* stage_one_palette()
{
    static PALETTE palette;
    static const bool computed = (compute_stage_palette(1, palette), true);
    return computed ? palette : nullptr;
}

bool showing_stage_one(const Screenshot& shot)
{
    return showing_play(shot, stage_one_palette());
}

bool showing_paused(const Screenshot& shot)
{
    return shows_text(shot, stage_one_palette(), {"PAUSED", 160, 236, TextAlign::CENTRE}) &&
           shows_text(shot, stage_one_palette(), {"PAUSED", 480, 236, TextAlign::CENTRE});
}

// Anything but black where every window size shows the splash.
bool showing_something(const Screenshot& shot)
{
    const Rgb8& pixel = shot.at(300, 300);
    return pixel.r + pixel.g + pixel.b > 0;
}

bool same_picture(const Screenshot& a, const Screenshot& b)
{
    if (a.width != b.width || a.height != b.height)
        return false;
    for (size_t i = 0; i < a.pixels.size(); i++)
        if (a.pixels[i].r != b.pixels[i].r || a.pixels[i].g != b.pixels[i].g || a.pixels[i].b != b.pixels[i].b)
            return false;
    return true;
}

// The `width` x `height` part of a grab at (left, top), read every
// `scale`th pixel: the game's picture out of a window or a full screen.
Screenshot part_of(const Screenshot& shot, int left, int top, int scale)
{
    Screenshot part;
    part.width = 640;
    part.height = 480;
    for (int y = 0; y < part.height; y++)
        for (int x = 0; x < part.width; x++)
            part.pixels.push_back(shot.at(left + x * scale, top + y * scale));
    return part;
}

// A desktop of the size most players have.
class DesktopWindow : public GameSession {
protected:
    std::string screen_geometry() const override { return "1920x1080x24"; }

    std::string window_size(const std::string& window)
    {
        const std::string info = run_x_tool({"xwininfo", "-id", window});
        const auto field = [&](const std::string& name) {
            const size_t at = info.find(name + ": ");
            return at == std::string::npos ? std::string("?") : std::to_string(std::stoi(info.substr(at + name.size() + 2)));
        };
        return field("Width") + "x" + field("Height");
    }
};

TEST_F(DesktopWindow, TheWindowIsThePictureEnlargedAsWindowScaleSays)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", "1280x960"}, // automatic: the largest factor that fits 1920x1080 with a frame
        {"WindowScale = 1\n", "640x480"},
        {"WindowScale = 3\n", "1280x960"}, // 1920x1440 would leave the desktop: lowered to what fits
    };
    for (const auto& [setting, size] : cases) {
        write_settings(setting);
        start_game();
        const std::string window = game_window();
        ASSERT_FALSE(window.empty()) << setting;
        // The splash in the window: it is open and listens to its close button.
        ASSERT_TRUE(wait_for_screen(showing_something)) << setting;
        EXPECT_EQ(window_size(window), size) << setting;
        press_close_button(window);
        EXPECT_EQ(wait_for_game_exit(10s), 0) << setting;
    }
}

// Full screen keeps the desktop's own resolution: the picture twice its size,
// 1280x960, centred on black in 1920x1080.
TEST_F(DesktopWindow, FullScreenShowsThePictureAtTwiceItsSizeCentredOnBlack)
{
    std::ofstream(run_directory() / "init.txt") << "[Misc]\nWindowed = 0\n";
    start_game();
    constexpr int LEFT = (1920 - 1280) / 2;
    constexpr int TOP = (1080 - 960) / 2;
    const auto black = [](const Rgb8& p) { return p.r + p.g + p.b == 0; };
    const auto centred_at_twice = [&](const Screenshot& shot) {
        if (shot.width != 1920 || shot.height != 1080)
            return false;
        int lit_inside = 0;
        int samples_inside = 0;
        for (int y = 0; y < shot.height; y += 4)
            for (int x = 0; x < shot.width; x += 4) {
                const bool inside = x >= LEFT && x < LEFT + 1280 && y >= TOP && y < TOP + 960;
                if (!inside && !black(shot.at(x, y)))
                    return false;
                samples_inside += inside;
                lit_inside += inside && !black(shot.at(x, y));
            }
        // The title picture: dark sky, but hardly ever black.
        return lit_inside * 10 > samples_inside * 9;
    };
    EXPECT_TRUE(wait_for_screen(centred_at_twice));
}

TEST_F(DesktopWindow, DocksKnowTheWindowByTheGamesNameClassAndBadge)
{
    write_settings("WindowScale = 1\n");
    start_game();
    const std::string window = game_window();
    ASSERT_FALSE(window.empty());
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    const std::string machine = std::string("WM_CLIENT_MACHINE(STRING) = \"") + host + "\"";
    // The old hints, and what GNOME and KDE read instead: the badge in four
    // sizes, the process and the machine.
    const std::string expected[] = {
        "WM_NAME(STRING) = \"Vorantine Tandelmorix\"",
        "WM_CLASS(STRING) = \"vorantine\", \"Vorantine\"",
        "bitmap id # to use for icon",
        "Icon (16 x 16)",
        "Icon (32 x 32)",
        "Icon (48 x 48)",
        "Icon (64 x 64)",
        "_NET_WM_PID(CARDINAL) = ",
        machine,
    };
    // The library names the window and gives it its badge just after
    // making it.
    std::string properties;
    const auto deadline = std::chrono::steady_clock::now() + 15s;
    do {
        properties = run_x_tool(
            {"xprop", "-id", window, "WM_NAME", "WM_CLASS", "WM_HINTS", "_NET_WM_ICON", "_NET_WM_PID", "WM_CLIENT_MACHINE"});
        if (std::ranges::all_of(expected, [&](const std::string& line) { return properties.find(line) != std::string::npos; }))
            break;
        std::this_thread::sleep_for(100ms);
    } while (std::chrono::steady_clock::now() < deadline);
    for (const std::string& line : expected)
        EXPECT_NE(properties.find(line), std::string::npos) << line;
    EXPECT_NE(properties.find("bitmap id # of mask for icon"), std::string::npos) << properties;
}

// A tap shorter than a tick passes the press-space screen and pauses; F11
// and Alt+Enter switch to the full screen and back while paused, showing
// the same picture, and the game goes on as if nothing happened: its
// replay verifies.
TEST_F(DesktopWindow, TapsPassThePressSpaceScreenAndPauseAndF11GoesToTheFullScreenAndBack)
{
    write_settings("WindowScale = 1\n");
    // Without a window manager the keys go to the window under the pointer.
    run_x_tool({"xdotool", "mousemove", "100", "100"});
    start_game();
    ASSERT_TRUE(wait_for_screen(showing_press_space_screen));
    run_x_tool({"xdotool", "key", "space"});
    ASSERT_TRUE(wait_for_screen(
        [](const Screenshot& shot) { return showing_menu_on(shot, stage_one_palette(), MENU_START_GAME); }, 5s));
    ASSERT_TRUE(press_until("Return", showing_stage_one));
    run_x_tool({"xdotool", "key", "p"});
    ASSERT_TRUE(wait_for_screen(showing_paused, 5s)) << "a tap of P pauses";
    const Screenshot paused = part_of(screenshot(), 0, 0, 1);

    run_x_tool({"xdotool", "key", "F11"});
    EXPECT_TRUE(wait_for_screen(
        [&](const Screenshot& shot) { return same_picture(part_of(shot, (1920 - 1280) / 2, (1080 - 960) / 2, 2), paused); },
        10s))
        << "the paused picture, twice its size in the full screen";
    run_x_tool({"xdotool", "mousemove", "100", "100"});
    run_x_tool({"xdotool", "key", "alt+Return"});
    EXPECT_TRUE(wait_for_screen(
        [&](const Screenshot& shot) { return same_picture(part_of(shot, 0, 0, 1), paused); }, 10s))
        << "the paused picture in the window again";

    run_x_tool({"xdotool", "key", "p"});
    EXPECT_TRUE(wait_for_screen([&](const Screenshot& shot) { return !showing_paused(shot); }, 5s));
    press("Escape", 100);
    const std::filesystem::path replay = run_directory() / "last_game.vtr";
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!std::filesystem::exists(replay) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(100ms);
    const std::string check = run_and_capture(
        {"sh", "-c", std::string("'") + build_paths::simulator + "' --replay '" + replay.string() + "' >/dev/null 2>&1; echo $?"},
        {});
    EXPECT_EQ(check, "0\n") << "the replay of a game switched to the full screen and back";
}

// The 640x480 desktop of the other end-to-end tests: the window is the
// picture itself, so the screens are read where they always are.
class DesktopClose : public GameSession {};

// The PNG's pixels, row by row; empty when it cannot be read.
Screenshot read_png(const std::filesystem::path& path)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Screenshot picture;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return picture;
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr))
        return picture;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    for (size_t i = 0; i + 2 < bytes.size(); i += 3)
        picture.pixels.push_back({bytes[i], bytes[i + 1], bytes[i + 2]});
    return picture;
}

// F12 saves the picture the window shows into the player's pictures
// folder, ~/Pictures where xdg-user-dir names none, and a shown frame
// says so; the key is no key of the game's.
TEST_F(DesktopClose, F12SavesTheShownPictureAsAPngInThePicturesFolder)
{
    const std::filesystem::path home = work_directory() / "home";
    std::filesystem::create_directories(home);
    start_program({(run_directory() / "vorantine").string()}, run_directory(), {"HOME=" + home.string()});
    ASSERT_TRUE(wait_for_screen(showing_press_space_screen));
    const Screenshot shown = screenshot();
    run_x_tool({"xdotool", "key", "F12"});
    const std::filesystem::path folder = home / "Pictures" / "Vorantine Tandelmorix";
    const auto pictures = [&] {
        std::vector<std::filesystem::path> found;
        if (std::filesystem::is_directory(folder))
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                if (entry.path().extension() == ".png")
                    found.push_back(entry.path());
        return found;
    };
    const auto wait_for_pictures = [&](size_t count) {
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (pictures().size() < count && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(100ms);
        return pictures().size();
    };
    ASSERT_EQ(wait_for_pictures(1), 1u);
    const Screenshot saved = read_png(pictures().front());
    ASSERT_EQ(saved.width, 640);
    ASSERT_EQ(saved.height, 480);
    int differing = 0;
    for (size_t i = 0; i < saved.pixels.size(); i++)
        differing += !close_to(shown.pixels[i], saved.pixels[i].r, saved.pixels[i].g, saved.pixels[i].b, 1);
    EXPECT_EQ(differing, 0) << "pixels unlike the screen's";

    // On the menu, which shows a frame every tick, the notice comes.
    PALETTE palette;
    compute_stage_palette(1, palette);
    ASSERT_TRUE(press_until("space", [&](const Screenshot& shot) { return showing_menu_on(shot, palette, MENU_START_GAME); }));
    run_x_tool({"xdotool", "key", "F12"});
    EXPECT_EQ(wait_for_pictures(2), 2u);
    EXPECT_TRUE(wait_for_screen([&](const Screenshot& shot) { return shows_text(shot, palette, {"PICTURE SAVED", 6, 460}); }, 5s));
}

TEST_F(DesktopClose, TheCloseButtonLeavesThePressSpaceScreenAndTheMenuWithStatusZero)
{
    start_game();
    const std::string window = game_window();
    ASSERT_FALSE(window.empty());
    ASSERT_TRUE(wait_for_screen(showing_press_space_screen));
    press_close_button(window);
    EXPECT_EQ(wait_for_game_exit(10s), 0);

    PALETTE palette;
    compute_stage_palette(1, palette);
    start_game();
    const std::string second = game_window();
    ASSERT_TRUE(wait_for_screen(showing_press_space_screen));
    ASSERT_TRUE(press_until("space", [&](const Screenshot& shot) {
        return showing_menu_on(shot, palette, MENU_START_GAME);
    }));
    press_close_button(second);
    EXPECT_EQ(wait_for_game_exit(10s), 0);
}

TEST_F(DesktopClose, PauseFreezesPlayAndTheCloseButtonEndsTheGameKeepingAReplayThatVerifies)
{
    ASSERT_TRUE(start_playing(1));
    const std::string window = game_window();
    ASSERT_FALSE(window.empty());
    ASSERT_TRUE(press_until("p", showing_paused));
    const Screenshot paused = screenshot();
    std::this_thread::sleep_for(500ms); // twenty ticks that must not run
    EXPECT_TRUE(same_picture(screenshot(), paused)) << "the picture moved while paused";
    press("p", 80);
    EXPECT_TRUE(wait_for_screen([&](const Screenshot& shot) {
        return showing_stage_one(shot) && !showing_paused(shot) && !same_picture(shot, paused);
    })) << "play did not go on";

    press_close_button(window);
    EXPECT_EQ(wait_for_game_exit(10s), 0);
    const std::filesystem::path replay = run_directory() / "last_game.vtr";
    ASSERT_TRUE(std::filesystem::exists(replay));
    const std::string check = run_and_capture(
        {"sh", "-c", std::string("'") + build_paths::simulator + "' --replay '" + replay.string() + "' >/dev/null 2>&1; echo $?"},
        {});
    EXPECT_EQ(check, "0\n") << "the paused game's replay does not verify";
}

// The desktop ending the session sends a termination signal; the game
// ends at once wherever it waits for its next tick.
TEST_F(DesktopClose, ATerminationSignalEndsTheGameAtOnceWhereverItWaits)
{
    const auto end_by_signal = [&](const char* where) {
        signal_game(SIGTERM);
        EXPECT_TRUE(wait_for_game_exit(5s).has_value()) << "the game hung on the signal " << where;
    };
    start_game();
    ASSERT_TRUE(wait_for_screen(showing_press_space_screen));
    end_by_signal("on the press-space screen");

    ASSERT_TRUE(start_playing(1));
    end_by_signal("in play");

    ASSERT_TRUE(start_playing(1));
    ASSERT_TRUE(press_until("p", showing_paused));
    end_by_signal("while paused");
}

} // namespace
