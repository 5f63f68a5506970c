#pragma once

#include <httplib.h>

#include <memory>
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
    // A client of its own: httplib's clients are not shared between threads.
    std::unique_ptr<httplib::Client> client() const;

private:
    int pid_ = -1;
    int port_ = 0;
    std::string url_;
};

// The test PostgreSQL server's fresh database `name` (made now, and gone
// when the server stops), or empty when the server is not running.
std::string fresh_postgresql_database(const std::string& name);

// A replay of a short autopiloted game the simulator records; each seed
// gives another game.
std::string simulator_replay(int seed, int ticks, const std::vector<std::string>& extra_options = {});
std::string scratch_folder();
