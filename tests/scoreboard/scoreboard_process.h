#pragma once

#include <httplib.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

// A vt_scoreboard started for a test on a free loopback port, stopped with
// SIGTERM when it goes.
class ScoreboardProcess {
public:
    // Waits until the server says where it serves; an empty url() means it
    // never did.
    ScoreboardProcess(const std::string& database, const std::vector<std::string>& options = {});
    ~ScoreboardProcess();
    ScoreboardProcess(const ScoreboardProcess&) = delete;
    ScoreboardProcess& operator=(const ScoreboardProcess&) = delete;

    const std::string& url() const { return url_; }
    int port() const { return port_; }
    int pid() const { return pid_; }
    // Sends SIGTERM and waits for the server to end: its exit status, or -1
    // when it had to be killed.
    int stop();
    // A client of its own: httplib's clients are not shared between threads.
    std::unique_ptr<httplib::Client> client() const;

private:
    int pid_ = -1;
    int port_ = 0;
    std::string url_;
};

// A replay of an autopiloted game the simulator records, of at most `ticks`
// ticks; each seed gives another game. A game cut short by its ticks is a
// game left before its end.
std::string simulator_replay(int seed, int ticks, const std::vector<std::string>& extra_options = {});

// The autopilot loses its ship before this on every seed the tests use (the
// longest game ends on tick 2,755), so the replay is of a whole game.
constexpr int WHOLE_GAME_TICKS = 40000;
// A folder of the test program's own in the scratch folder (TMPDIR), made on
// first use and removed when the program ends.
std::string scratch_folder();

// The names in a folder.
std::set<std::string> files_in(const std::string& folder);
