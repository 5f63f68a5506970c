/*
 * Starts the scoreboard server as a child process and learns its port from the first line it
 * prints. It is stopped with SIGTERM, and then with SIGKILL if it outlasts a deadline. The file
 * also keeps one scratch folder for the whole test program. Simulator replays are recorded there
 * once and then read back. A ScoreboardProcess holds the child's pid until stop() reaps it. url()
 * and client() only mean something once the constructor has read the port.
 */
#include "scoreboard_process.h"

#include "build_paths.h"

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// How long a server may take to start, and to stop once asked.
constexpr int START_TIMEOUT_MS = 30000;
constexpr auto STOP_TIMEOUT = std::chrono::seconds(30);
// The server prints this prefix followed by the port it got.
constexpr std::string_view SERVING = "serving http://127.0.0.1:";

std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

} // namespace

ScoreboardProcess::ScoreboardProcess(const std::string& database, const std::vector<std::string>& options)
{
    int out[2];
    if (pipe(out) != 0)
        return;
    // Port 0 lets the kernel pick a free port. The server reports the port it got on standard
    // output.
    std::vector<std::string> argv = {build_paths::scoreboard, "--listen", "127.0.0.1:0", "--database", database};
    argv.insert(argv.end(), options.begin(), options.end());
    pid_ = fork();
    if (pid_ == 0) {
        // A test that dies leaves no server behind.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        std::vector<char*> args;
        for (std::string& arg : argv)
            args.push_back(arg.data());
        args.push_back(nullptr);
        // The scoreboard's full path is passed, so PATH is not searched. If exec fails, the child
        // exits with 127, prints nothing and leaves url_ empty.
        execv(args[0], args.data());
        _exit(127);
    }
    // The parent closes its write end so that read() sees end of file once the child has closed or
    // lost standard output.
    close(out[1]);
    std::string said;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(START_TIMEOUT_MS);
    // Reading stops at the first newline, at end of file, or when the start deadline passes.
    while (said.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        pollfd watched{out[0], POLLIN, 0};
        if (poll(&watched, 1, START_TIMEOUT_MS) <= 0)
            break;
        char chunk[256];
        const ssize_t n = read(out[0], chunk, sizeof chunk);
        if (n <= 0)
            break;
        said.append(chunk, static_cast<size_t>(n));
    }
    close(out[0]);
    const size_t at = said.find(SERVING);
    // If no SERVING line came, url_ stays empty and port_ stays 0. pid_ still holds the child, so
    // the destructor stops it.
    if (at == std::string::npos)
        return;
    port_ = std::atoi(said.c_str() + at + SERVING.size());
    url_ = "http://127.0.0.1:" + std::to_string(port_);
}

ScoreboardProcess::~ScoreboardProcess()
{
    stop();
}

int ScoreboardProcess::stop()
{
    // pid_ is -1 before a child exists and after it is reaped, so repeated calls and the
    // destructor after stop() do nothing.
    if (pid_ <= 0)
        return -1;
    kill(pid_, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + STOP_TIMEOUT;
    int status = 0;
    // The child is polled every 10 ms. waitpid with WNOHANG returns 0 while the child still runs.
    while (waitpid(pid_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            // After SIGKILL the status records a signal, so this call returns -1. A server that
            // SIGTERM ends without its own handler also gives -1.
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
            break;
        }
        usleep(10000);
    }
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::unique_ptr<httplib::Client> ScoreboardProcess::client() const
{
    auto client = std::make_unique<httplib::Client>("127.0.0.1", port_);
    // Each request may wait up to two minutes for its response.
    client->set_read_timeout(std::chrono::seconds(120));
    return client;
}

namespace {

// Made on first use and removed with what it holds when the test program
// ends; a child the program forked leaves it to the parent.
class ScratchFolder {
public:
    ScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vt_scoreboard_test.XXXXXX").string();
        // mkdtemp fills in the XXXXXX in place. If it fails, path_ is empty.
        path_ = mkdtemp(pattern.data()) ? pattern : "";
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        // A forked child that runs static destructors has a different pid, so it never removes the
        // parent's folder.
        if (getpid() == owner_ && !path_.empty())
            std::filesystem::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    pid_t owner_ = getpid();
};

} // namespace

std::string scratch_folder()
{
    // A function-local static is made on the first call, under the language's thread-safe
    // initialisation, and destroyed at program exit.
    static const ScratchFolder folder;
    return folder.path();
}

std::string simulator_replay(int seed, int ticks, const std::vector<std::string>& extra_options)
{
    // The file name is the cache key. For example, seed 21 with 40000 ticks gives
    // game_21_40000.vtr, and each extra option appends its std::hash.
    std::string path = scratch_folder() + "/game_" + std::to_string(seed) + "_" + std::to_string(ticks);
    for (const std::string& option : extra_options)
        path += "_" + std::to_string(std::hash<std::string>{}(option));
    path += ".vtr";
    // A replay is recorded only once per program run and reused by later tests.
    if (!std::filesystem::exists(path)) {
        std::string command = std::string(build_paths::simulator) + " --seed " + std::to_string(seed) + " --autopilot " +
                              std::to_string(seed) + " --ticks " + std::to_string(ticks) + " --record-replay " + path;
        for (const std::string& option : extra_options)
            command += " " + option;
        // A failing simulator gives an empty replay, and any file it left is not read.
        if (std::system((command + " > /dev/null").c_str()) != 0)
            return {};
    }
    return read_file(path);
}

std::set<std::string> files_in(const std::string& folder)
{
    std::set<std::string> names;
    // This directory_iterator overload throws std::filesystem::filesystem_error when the folder
    // cannot be opened.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}
