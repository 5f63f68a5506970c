/*
 * Implements the fixture that runs one real game against a private X server. SetUp builds a
 * temporary work folder with a copy of the run directory, an init.txt holding only "Windowed = 1",
 * and a fake xmessage script in its bin folder, then starts Xvfb. Every later helper runs its
 * program with environment(), which points DISPLAY at that server and puts the fake xmessage first
 * on PATH. Keys go in through xdotool and the screen comes back through xwd, so start_display must
 * have succeeded before any game, key or screenshot helper is used. TearDown kills the game, then
 * the server, then removes the whole work folder.
 */
#include "game_session.h"

#include "build_paths.h"
#include "game_screens.h"
#include "window_close.h"

#include "display/palette.h"
#include "frontend/menu_state.h"
#include "core/game_state.h"

#include <allegro.h>

#include <array>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Starts an X server on a display it chooses itself, the first free one,
// taking the display's lock as it starts, so that tests running side by side
// never share or steal a display. The display's number, or -1.
int start_x_server(Subprocess& server, const std::string& geometry)
{
    // Xvfb gets the write end's number through -displayfd and writes the display number there,
    // ending it with a newline.
    int numbers[2];
    if (pipe(numbers) != 0)
        return -1;
    // The read end is marked close-on-exec so it does not pass into Xvfb; the write end stays
    // inheritable, since Xvfb must write to it.
    fcntl(numbers[0], F_SETFD, FD_CLOEXEC);
    server = spawn({"Xvfb", "-displayfd", std::to_string(numbers[1]), "-screen", "0", geometry, "-nolisten", "tcp",
                    "-noreset"},
                   {}, "");
    // Closing this copy of the write end leaves Xvfb as its only writer, so if Xvfb dies the read
    // sees end of file at once instead of waiting out the timeout.
    close(numbers[1]);
    std::string number;
    pollfd ready{numbers[0], POLLIN, 0};
    constexpr int START_TIMEOUT_MS = 10'000;
    char c = 0;
    // Reads a byte at a time, each read waiting at most 10 s, until a newline, end of file or
    // error; "99\n" gives "99".
    while (poll(&ready, 1, START_TIMEOUT_MS) == 1 && read(numbers[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(numbers[0]);
    // Only a complete line counts: c starts at 0 and must end as '\n', so nothing read, a timeout
    // or a broken line all give -1.
    return number.empty() || c != '\n' ? -1 : std::stoi(number);
}

// The script lives in work_dir_/bin, so "$(dirname "$0")/.." is work_dir_, the folder where
// messages() and message_titles() read the logs.
const char* const fake_message_box = R"(#!/bin/sh
# Records the message (the last argument) and the box's title, and answers
# as if OK was pressed.
title=
while [ $# -gt 1 ]; do
    [ "$1" = -title ] && title=$2
    shift
done
printf '%s\n' "$1" >> "$(dirname "$0")/../messages.log"
printf '%s\n' "$title" >> "$(dirname "$0")/../titles.log"
exit 101
)";

} // namespace

void GameSession::SetUp()
{
    // mkdtemp overwrites the XXXXXX in place, so the buffer must be writable; afterwards pattern
    // holds the created folder's path.
    std::string pattern = (std::filesystem::temp_directory_path() / "vt-e2e-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    work_dir_ = pattern;
    run_dir_ = work_dir_ / "run";
    fs::copy(build_paths::run_dir, run_dir_, fs::copy_options::recursive);
    // Any init.txt copied from the build is dropped so that its settings cannot reach the test;
    // write_settings then writes the fixture's own.
    fs::remove(run_dir_ / "init.txt");
    write_settings("");

    fs::create_directories(work_dir_ / "bin");
    const fs::path message_box = work_dir_ / "bin" / "xmessage";
    std::ofstream(message_box) << fake_message_box;
    // owner_all gives the owner read, write and execute, so the game can run the script through
    // PATH.
    fs::permissions(message_box, fs::perms::owner_all);

    start_display();
}

void GameSession::start_display()
{
    // Without -noreset the server starts over whenever its last client
    // leaves, as the readiness probe below does, and refuses the game if it
    // connects in the middle of that.
    const int display_number = start_x_server(server_, screen_geometry());
    ASSERT_GE(display_number, 0) << "the X server did not start";
    display_ = ":" + std::to_string(display_number);
    // Up to 100 tries 50 ms apart, about 5 s in all; empty output from xdotool means the server is
    // not answering yet.
    for (int attempt = 0; attempt < 100; attempt++) {
        if (!run_and_capture({"xdotool", "getdisplaygeometry"}, {"DISPLAY=" + display_}).empty())
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    FAIL() << "the X server on " << display_ << " did not start";
}

void GameSession::stop_display()
{
    // Asked to end, the server removes its lock and socket from /tmp.
    kill(server_.pid, SIGTERM);
    // If the server has not ended within 10 s of SIGTERM, it is killed instead.
    if (!wait_for_exit(server_, std::chrono::seconds(10)))
        kill_and_reap(server_);
}

void GameSession::TearDown()
{
    // The game is ended before its X server, so the server does not vanish under it while the
    // session is being torn down.
    kill_and_reap(game_);
    kill_and_reap(server_);
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of TearDown.
    fs::remove_all(work_dir_, ignored);
}

void GameSession::write_settings(const std::string& lines)
{
    // The file is truncated on each call, so these lines replace any written earlier instead of
    // adding to them.
    std::ofstream(run_dir_ / "init.txt") << "[Misc]\nWindowed = 1\n" << lines;
}

std::vector<std::string> GameSession::environment() const
{
    const char* path = getenv("PATH");
    // When PATH is unset, "/usr/bin:/bin" is used after the fake bin folder.
    return {"DISPLAY=" + display_, "PATH=" + (work_dir_ / "bin").string() + ":" + (path ? path : "/usr/bin:/bin")};
}

void GameSession::start_game(const std::vector<std::string>& arguments)
{
    std::vector<std::string> command{(run_dir_ / "vorantine").string()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    start_program(command, run_dir_, {});
}

void GameSession::start_program(const std::vector<std::string>& command, const fs::path& working_directory,
                                const std::vector<std::string>& extra_environment)
{
    std::vector<std::string> assignments = environment();
    assignments.insert(assignments.end(), extra_environment.begin(), extra_environment.end());
    game_ = spawn(command, assignments, working_directory.string());
}

std::string GameSession::run_game_to_end(const std::vector<std::string>& arguments)
{
    std::string command = "cd '" + run_dir_.string() + "' && ./vorantine";
    for (const std::string& argument : arguments)
        command += " '" + argument + "'";
    // 2>&1 merges standard error into the captured output, and the echo appends the game's exit
    // status as reported by $?.
    return run_and_capture({"sh", "-c", command + " 2>&1; echo \"status $?\""}, environment());
}

FinishedRun GameSession::finish_game(const std::vector<std::string>& arguments,
                                     const std::vector<std::string>& extra_environment)
{
    std::vector<std::string> argv{(run_dir_ / "vorantine").string()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> assignments = environment();
    assignments.insert(assignments.end(), extra_environment.begin(), extra_environment.end());
    return run_to_end(argv, assignments, run_dir_.string());
}

std::optional<int> GameSession::wait_for_game_exit(std::chrono::milliseconds timeout)
{
    return wait_for_exit(game_, timeout);
}

bool GameSession::game_running()
{
    // A zero timeout only checks; an exit status present means the game has ended.
    return !wait_for_exit(game_, std::chrono::milliseconds(0)).has_value();
}

void GameSession::signal_game(int signal)
{
    kill(game_.pid, signal);
}

void GameSession::press(const std::string& keys, int hold_ms)
{
    // One xdotool run holds the keys, so that starting a second process
    // cannot stretch the hold.
    const std::string seconds = std::to_string(hold_ms / 1000.0);
    run_and_capture({"xdotool", "keydown", keys, "sleep", seconds, "keyup", keys}, environment());
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

Screenshot GameSession::screenshot()
{
    return decode_xwd(run_and_capture({"xwd", "-root", "-silent"}, environment()));
}

bool GameSession::wait_for_screen(const std::function<bool(const Screenshot&)>& seen,
                                  std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        const Screenshot shot = screenshot();
        // A screenshot of zero width is skipped rather than handed to `seen`.
        if (shot.width > 0 && seen(shot))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

bool GameSession::press_until(const std::string& keys, const std::function<bool(const Screenshot&)>& seen)
{
    // Each try waits up to 3 s for the screen, so the key is pressed at most 5 times, about 15 s
    // in all.
    constexpr int TRIES = 5;
    for (int attempt = 0; attempt < TRIES; attempt++) {
        press(keys, TAP_MS);
        if (wait_for_screen(seen, std::chrono::seconds(3)))
            return true;
    }
    return false;
}

bool GameSession::start_playing(int stage)
{
    // The menu shows in the palette of the stage it has chosen.
    std::array<std::array<RGB, PAL_SIZE>, STAGE_COUNT> palettes;
    // Every stage's palette is computed up front and indexed by stage_row, because the menu
    // redraws in the newly chosen stage's palette.
    for (int s = FIRST_STAGE; s <= LAST_STAGE; s++)
        compute_stage_palette(s, palettes[stage_row(s)].data());
    const auto menu_on = [&](int selection, int shown_stage) {
        const RGB* palette = palettes[stage_row(shown_stage)].data();
        // The predicate captures only a pointer into `palettes`, which lives until start_playing
        // returns.
        return [palette, selection](const Screenshot& shot) { return showing_menu_on(shot, palette, selection); };
    };
    start_game();
    if (!wait_for_screen(showing_press_space_screen) ||
        !press_until("space", menu_on(MENU_START_GAME, FIRST_STAGE)))
        return false;
    // For stage 3: Down to DIFFICULTY, Down to STAGE, Right twice (stage 2, then 3), each checked
    // in that stage's palette, then Up twice back to START GAME.
    if (stage != FIRST_STAGE) {
        if (!press_until("Down", menu_on(MENU_DIFFICULTY, FIRST_STAGE)) ||
            !press_until("Down", menu_on(MENU_STAGE, FIRST_STAGE)))
            return false;
        for (int s = FIRST_STAGE + 1; s <= stage; s++)
            if (!press_until("Right", menu_on(MENU_STAGE, s)))
                return false;
        if (!press_until("Up", menu_on(MENU_DIFFICULTY, stage)) || !press_until("Up", menu_on(MENU_START_GAME, stage)))
            return false;
    }
    const RGB* palette = palettes[stage_row(stage)].data();
    // Play is recognised through the palette of the chosen stage.
    return press_until("Return", [palette](const Screenshot& shot) { return showing_play(shot, palette); });
}

std::string GameSession::run_x_tool(const std::vector<std::string>& argv)
{
    return run_and_capture(argv, environment());
}

std::string GameSession::game_window(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        std::istringstream found(run_x_tool({"xdotool", "search", "--classname", "vorantine"}));
        std::string window;
        // Only the first id printed is taken when several windows match.
        if (found >> window)
            return window;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return "";
}

void GameSession::press_close_button(const std::string& window)
{
    // std::stoul throws std::invalid_argument on the "" that game_window returns when no window
    // shows.
    send_delete_window(display_, std::stoul(window));
}

void GameSession::destroy_game_window(const std::string& window)
{
    destroy_window(display_, std::stoul(window));
}

std::string GameSession::messages()
{
    std::ifstream log(work_dir_ / "messages.log");
    std::stringstream text;
    text << log.rdbuf();
    return text.str();
}

std::string GameSession::message_titles()
{
    std::ifstream log(work_dir_ / "titles.log");
    std::stringstream text;
    text << log.rdbuf();
    return text.str();
}

std::string GameSession::read_settings_file()
{
    std::ifstream file(run_dir_ / "init.txt");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

int widen_component(int six_bit)
{
    // Scales 0..63 to 0..255 with integer division: 63 gives 255 and 32 gives 8160 / 63 = 129.
    return six_bit * 255 / 63;
}

bool close_to(const Rgb8& seen, int r, int g, int b, int tolerance)
{
    // Every channel must lie within the tolerance; with the default 6, a seen red of 135 matches
    // an expected 129.
    return std::abs(seen.r - r) <= tolerance && std::abs(seen.g - g) <= tolerance
        && std::abs(seen.b - b) <= tolerance;
}
