// The verified high-score server: every submitted game is played again
// from its replay, headless, by this build of the game, and only a game
// that keeps to its recorded course is entered, with the figures of the
// server's own run.
#include "server_options.h"
#include "rate_limiter.h"
#include "score_routes.h"
#include "score_store.h"
#include "verifier.h"
#include "verifier_pool.h"

#include <httplib.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <thread>

namespace {

// Connections served at once beyond the submissions the queue holds, so
// that the page and the tables answer while every verifier is busy.
constexpr int SPARE_CONNECTIONS = 8;

// SIGINT and SIGTERM stop the server cleanly: they are taken by a thread
// of their own, which no handler restricts in what it may call.
void stop_on_signals(httplib::Server& server, const sigset_t& signals)
{
    std::thread([&server, signals] {
        int signal_number = 0;
        sigwait(&signals, &signal_number);
        server.stop();
    }).detach();
}

} // namespace

int main(int argc, char** argv)
{
    const ServerCommandLine command_line = parse_server_options(argc, argv);
    if (command_line.verifier)
        return run_verifier();
    if (!command_line.options)
        return command_line.exit_status;
    const ServerOptions& options = *command_line.options;

    // A verifier that dies before it reads its replay must not take the
    // server with it.
    std::signal(SIGPIPE, SIG_IGN);
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGINT);
    sigaddset(&stop_signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

    std::unique_ptr<ScoreStore> store;
    try {
        store = std::make_unique<ScoreStore>(open_database(options.database));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vt_scoreboard: %s\n", e.what());
        return 1;
    }
    VerifierPool verifiers(std::filesystem::read_symlink("/proc/self/exe").string(), options.workers, options.queue,
                           std::chrono::seconds(options.verify_seconds));
    RateLimiter limiter(options.requests_per_minute);
    ScoreService service{*store, verifiers, limiter};

    httplib::Server server;
    const int connections = options.queue + SPARE_CONNECTIONS;
    server.new_task_queue = [connections] { return new httplib::ThreadPool(connections); };
    add_score_routes(server, service);
    const int port = options.port == 0 ? server.bind_to_any_port(options.host)
                                       : (server.bind_to_port(options.host, options.port) ? options.port : -1);
    if (port < 0) {
        std::fprintf(stderr, "vt_scoreboard: cannot listen on %s:%d\n", options.host.c_str(), options.port);
        return 1;
    }
    stop_on_signals(server, stop_signals);
    std::printf("vt_scoreboard: serving http://%s:%d/\n", options.host.c_str(), port);
    std::fflush(stdout);
    return server.listen_after_bind() ? 0 : 1;
}
