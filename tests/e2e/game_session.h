#pragma once

#include "screenshot.h"
#include "subprocess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

// A key press shorter than the menu's key repeat (eight frames of 25 ms), so
// that each press acts once even when the release comes late.
constexpr int TAP_MS = 80;

// One real game in a fresh X server: its own copy of the run directory, the
// game included (so a test may remove data files or write settings: the game
// reads the data that lies beside it), a stand-in for the desktop's message
// box that records every message, and helpers to press keys and grab the
// screen.
class GameSession : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Settings lines for section "Misc" of init.txt ("Windowed = 1" is
    // always written first).
    void write_settings(const std::string& lines);
    // The game in the copy of the run directory, started there with
    // `arguments`.
    void start_game(const std::vector<std::string>& arguments = {});
    // A command that runs the game (any build of it), started in
    // `working_directory` with these additions to the session's environment.
    void start_program(const std::vector<std::string>& command, const std::filesystem::path& working_directory,
                       const std::vector<std::string>& extra_environment);
    // Runs the game in the copy of the run directory with `arguments` to its
    // end: what it wrote on standard output and standard error, then
    // "status N".
    std::string run_game_to_end(const std::vector<std::string>& arguments);
    // The same with the streams apart, and these additions to the session's
    // environment.
    FinishedRun finish_game(const std::vector<std::string>& arguments,
                            const std::vector<std::string>& extra_environment);
    std::optional<int> wait_for_game_exit(std::chrono::milliseconds timeout);
    bool game_running();
    // Sends the game a signal, as closing its terminal (SIGHUP) would.
    void signal_game(int signal);
    // Ends the session's X server, as a desktop that goes away does, and
    // starts a new one for what follows.
    void stop_display();
    void start_display();

    // Starts the game and goes from the press-space screen through the
    // title menu into play on `stage`, each key once the screen before it
    // shows; a key the menu was not yet taking is pressed again. True once
    // play shows.
    bool start_playing(int stage = 1);
    // Presses `keys` until `seen` shows (a few tries).
    bool press_until(const std::string& keys, const std::function<bool(const Screenshot&)>& seen);

    // Holds an X key (keysym name, e.g. "space", "Down", "ctrl+alt+End")
    // long enough for the game's polling to see it.
    void press(const std::string& keys, int hold_ms = 150);
    Screenshot screenshot();
    // Grabs the screen until `seen` accepts it or the time is up.
    bool wait_for_screen(const std::function<bool(const Screenshot&)>& seen,
                         std::chrono::milliseconds timeout = std::chrono::seconds(15));
    std::string messages();
    // The title of each box, a line each.
    std::string message_titles();
    std::filesystem::path run_directory() const { return run_dir_; }
    // A private folder the test may use; the session removes it at the end.
    std::filesystem::path work_directory() const { return work_dir_; }
    std::string read_settings_file();

    // The X server's screen, WIDTHxHEIGHTxDEPTH; a fixture for a larger
    // desktop gives its own.
    virtual std::string screen_geometry() const { return "640x480x24"; }
    // Runs an X tool (xdotool, xprop, xwininfo) on the session's display and
    // returns what it printed.
    std::string run_x_tool(const std::vector<std::string>& argv);
    // The game's window, found by its class, or "" when none shows in time.
    std::string game_window(std::chrono::milliseconds timeout = std::chrono::seconds(15));
    // Asks the window to close as a window manager's close button does: a
    // WM_DELETE_WINDOW message.
    void press_close_button(const std::string& window);
    // Destroys the window from another X client.
    void destroy_game_window(const std::string& window);

private:
    std::vector<std::string> environment() const;

    std::filesystem::path work_dir_;
    std::filesystem::path run_dir_;
    std::string display_;
    Subprocess server_;
    Subprocess game_;
};

// The 8-bit colour a 6-bit palette entry shows as on a true-colour screen.
int widen_component(int six_bit);
bool close_to(const Rgb8& seen, int r, int g, int b, int tolerance = 6);
