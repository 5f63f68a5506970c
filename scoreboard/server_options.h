#pragma once

#include <optional>
#include <string>
#include <vector>

struct ServerOptions {
    std::string host = "127.0.0.1";
    // 0: any free port (the server says which on standard output).
    int port = 8040;
    // A file for SQLite, or a postgresql:// connection string.
    std::string database = "scores.sqlite3";
    // Verifications run at once, each in a child process of its own.
    int workers = 2;
    // Submissions waiting for a worker or being verified; more are refused.
    int queue = 32;
    // Wall time one verification may take before its child is killed.
    int verify_seconds = 120;
    // Requests one client address may make in a minute (a burst of that
    // many, then evenly spread).
    int requests_per_minute = 60;
    // Processor time the verifications of one client address may take in an
    // hour, likewise: many whole games for a player.
    int verify_cpu_seconds_per_hour = 120;
    // Connections open at once, from one address and in all; past them the
    // one waiting longest for a request is closed to make room.
    int connections = 1024;
    int connections_per_address = 32;
    // The proxies in front whose X-Forwarded-For is believed.
    std::vector<std::string> trusted_proxies;
    // Where the page's videos are kept; empty: beside a SQLite store (its
    // file's name and "-videos"), and none for PostgreSQL.
    std::string video_folder;
    // The most the kept videos may take together, in MiB; 0: no videos.
    int video_cache_mb = 2048;
    // Videos waiting or being made; more are refused.
    int video_queue = 4;
    // Wall and processor time one video may take before its child is
    // killed: a whole game takes about a fifth of its own length.
    int video_seconds = 1800;
    // Set: copy the SQLite store into this new file and stop, without
    // serving.
    std::string backup_to;
};

// The command line read, or the status to exit with at once.
struct ServerCommandLine {
    std::optional<ServerOptions> options;
    int exit_status = 0;
    // The hidden mode the server starts its own verifiers in.
    bool verifier = false;
    // Set: the hidden mode the server starts its renderer in, and the file
    // the video goes to.
    const char* render_to = nullptr;
};

// The argument that starts a verifier: only the server passes it, and it
// takes nothing else, so nothing a client sends reaches a command line.
constexpr const char* VERIFIER_ARGUMENT = "--verify-replay-from-stdin";

// Likewise the argument that starts a renderer, with the path of the video
// the server chose after it.
constexpr const char* RENDERER_ARGUMENT = "--render-video-from-stdin";

// Where the videos are kept, or nothing when the server makes none.
std::optional<std::string> video_folder(const ServerOptions& options);

ServerCommandLine parse_server_options(int argc, char** argv);
