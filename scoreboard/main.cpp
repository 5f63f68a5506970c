// The verified high-score server: every submitted game is played again
// from its replay, headless, by this build of the game, and only a game
// that keeps to its recorded course is entered, with the figures of the
// server's own run.
#include "address_buckets.h"
#include "database.h"
#include "http_server.h"
#include "refusal_memory.h"
#include "score_routes.h"
#include "score_store.h"
#include "server_limits.h"
#include "server_options.h"
#include "store_backup.h"
#include "render_child.h"
#include "verifier.h"
#include "verifier_pool.h"
#include "video_cache.h"
#include "video_renderer.h"

#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <thread>

namespace {

// Threads that run the routes, which may wait on the store; a submission
// waits for its verdict on none of them.
constexpr int HANDLER_THREADS = 4;
// On a stop, what a verification already playing may still take, and what
// the answers being written may.
constexpr auto STOP_GRACE = std::chrono::seconds(10);
constexpr auto ANSWERS_GRACE = std::chrono::seconds(2);
// Refusals remembered, and for how long.
constexpr size_t REMEMBERED_REFUSALS = 10000;
constexpr auto REFUSALS_KEPT_FOR = std::chrono::hours(1);
// The memory one verifier or renderer may map: a whole game, or its video
// at 1x, takes a small share. The address sanitizer maps terabytes of
// shadow, so its builds set none.
#if defined(__SANITIZE_ADDRESS__)
constexpr uint64_t CHILD_ADDRESS_SPACE = 0;
#else
constexpr uint64_t CHILD_ADDRESS_SPACE = uint64_t{2} << 30;
#endif
constexpr int MEBIBYTE_SHIFT = 20;

// Every connection is a descriptor: take all the system allows.
void raise_descriptor_limit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

HttpLimits http_limits(const ServerOptions& options)
{
    HttpLimits limits;
    limits.body_bytes = MAX_SUBMISSION_BYTES;
    limits.connections = options.connections;
    limits.connections_per_address = options.connections_per_address;
    return limits;
}

// SIGINT and SIGTERM stop the server: no more connections, the games
// waiting refused, those playing given a grace, the answers sent. They are
// taken by a thread of their own, which no handler restricts in what it
// may call.
// A video being made is no one's answer: it is killed at once.
std::thread stop_on_signals(HttpServer& server, VerifierPool& verifiers, VideoRenderer* videos, const sigset_t& signals)
{
    return std::thread([&server, &verifiers, videos, signals] {
        int signal_number = 0;
        sigwait(&signals, &signal_number);
        server.stop_accepting();
        if (videos)
            videos->stop();
        verifiers.stop(STOP_GRACE);
        server.drain(ANSWERS_GRACE);
        server.stop();
    });
}

// A PostgreSQL store is copied by its own tools, pg_dump.
int back_up(const ServerOptions& options)
{
    if (names_postgresql(options.database)) {
        std::fprintf(stderr, "vt_scoreboard: back up a PostgreSQL store with pg_dump\n");
        return 1;
    }
    try {
        back_up_sqlite(options.database, options.backup_to);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vt_scoreboard: %s\n", e.what());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const ServerCommandLine command_line = parse_server_options(argc, argv);
    if (command_line.verifier)
        return run_verifier();
    if (command_line.render_to)
        return run_renderer(command_line.render_to);
    if (!command_line.options)
        return command_line.exit_status;
    const ServerOptions& options = *command_line.options;
    if (!options.backup_to.empty())
        return back_up(options);

    // A verifier that dies before it reads its replay must not take the
    // server with it.
    std::signal(SIGPIPE, SIG_IGN);
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGINT);
    sigaddset(&stop_signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);
    raise_descriptor_limit();

    std::unique_ptr<ScoreStore> store;
    try {
        store = std::make_unique<ScoreStore>(open_database(options.database));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vt_scoreboard: %s\n", e.what());
        return 1;
    }
    const std::string own_program = std::filesystem::read_symlink("/proc/self/exe").string();
    std::unique_ptr<VideoCache> video_cache;
    std::unique_ptr<VideoRenderer> videos;
    if (const std::optional<std::string> folder = video_folder(options)) {
        try {
            video_cache = std::make_unique<VideoCache>(*folder, uint64_t(options.video_cache_mb) << MEBIBYTE_SHIFT);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "vt_scoreboard: %s\n", e.what());
            return 1;
        }
        videos = std::make_unique<VideoRenderer>(
            RendererSettings{own_program, options.video_queue, std::chrono::seconds(options.video_seconds),
                             CHILD_ADDRESS_SPACE},
            *video_cache);
    }
    const auto verify_limit = std::chrono::seconds(options.verify_seconds);
    VerifierPool verifiers({own_program, options.workers, options.queue,
                            verify_limit,
                            {static_cast<uint64_t>(options.verify_seconds), CHILD_ADDRESS_SPACE}});
    AddressBuckets requests(options.requests_per_minute, std::chrono::minutes(1));
    AddressBuckets verification(options.verify_cpu_seconds_per_hour, std::chrono::hours(1));
    RefusalMemory refusals(REMEMBERED_REFUSALS, REFUSALS_KEPT_FOR);
    ScoreService service{*store, verifiers, requests, verification, refusals, options.trusted_proxies, videos.get()};

    HttpServer server(
        http_limits(options),
        [&service](HttpRequest request, AnswerTaker answer) {
            answer_request(service, std::move(request), std::move(answer));
        },
        [](int status, const std::string& reason, int retry_after) {
            return refusal_answer({status, reason, retry_after});
        },
        HANDLER_THREADS);
    std::string problem;
    const std::optional<int> port = server.listen(options.host, options.port, problem);
    if (!port) {
        std::fprintf(stderr, "vt_scoreboard: cannot listen on %s:%d: %s\n", options.host.c_str(), options.port,
                     problem.c_str());
        return 1;
    }
    std::thread stopper = stop_on_signals(server, verifiers, videos.get(), stop_signals);
    std::printf("vt_scoreboard: serving http://%s:%d/\n", options.host.c_str(), *port);
    std::fflush(stdout);
    server.run();
    stopper.join();
    return 0;
}
