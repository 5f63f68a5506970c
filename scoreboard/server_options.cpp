/*
 * Reads the server's command line into ServerOptions, or into an exit status when the program must
 * stop at once. The two hidden child modes are matched first, by exact argument count, before
 * getopt_long sees anything. Each long option returns an Option value from 256 up. The
 * whole-number options are looked up in a table that pairs each with a pointer to its
 * ServerOptions field and its allowed range, so such an option needs an enum value, a table row
 * and a long_options entry. video_folder then derives where videos go from the parsed options.
 */
#include "server_options.h"

#include "client_address.h"
#include "database.h"

#include "game/command_line.h"

#include <getopt.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr const char* PROGRAM = "vt_scoreboard";
// The high ends of the ranges the whole-number table below passes to parse_whole_number.
constexpr int MOST_WORKERS = 64;
constexpr int MOST_QUEUED = 10000;
constexpr int MOST_VERIFY_SECONDS = 3600;
constexpr int MOST_REQUESTS_PER_MINUTE = 1000000;
constexpr int MOST_CPU_SECONDS_PER_HOUR = 1000000;
constexpr int MOST_CONNECTIONS = 100000;
// Used only for --listen, whose range starts at 0 so that any free port may be asked for.
constexpr int HIGHEST_PORT = 65535;
// A tebibyte of videos, a thousand waiting, and a game of three hours made
// at a fraction of real time.
constexpr int MOST_VIDEO_CACHE_MB = 1 << 20;
constexpr int MOST_VIDEOS_QUEUED = 1000;
constexpr int MOST_VIDEO_SECONDS = 4 * 3600;
// Appended to the SQLite path for the default video folder: scores.sqlite3 gives
// scores.sqlite3-videos.
constexpr const char* VIDEO_FOLDER_ENDING = "-videos";

// Printed to standard output for --help; the defaults it names are written out again here, so
// changing one in ServerOptions needs the same change in this text.
const char* const usage =
    "usage: vt_scoreboard [--listen HOST:PORT] [--database FILE | --database postgresql://...]\n"
    "                     [--workers N] [--queue N] [--verify-seconds N] [--requests-per-minute N]\n"
    "                     [--verify-cpu-seconds-per-hour N] [--connections N] [--connections-per-address N]\n"
    "                     [--trusted-proxy ADDRESS]... [--video-folder DIR] [--video-cache-mb N]\n"
    "                     [--video-queue N] [--video-seconds N]\n"
    "       vt_scoreboard --database FILE --backup COPY\n"
    "       vt_scoreboard --help | --version\n"
    "Serves a table of verified high scores: every game submitted is played\n"
    "again from its replay by this build of the game before its score counts.\n"
    "  --listen             address and port (default 127.0.0.1:8040; port 0: any free one)\n"
    "  --database           SQLite file, made on first start (default scores.sqlite3),\n"
    "                       or a PostgreSQL connection string that several servers may share\n"
    "  --workers            verifications at once (default 2)\n"
    "  --queue              submissions waiting or being verified before more are\n"
    "                       refused with 503 (default 32)\n"
    "  --verify-seconds     wall time one verification may take (default 120)\n"
    "  --requests-per-minute  per client address, else 429 (default 60)\n"
    "  --verify-cpu-seconds-per-hour  processor time the verifications of one\n"
    "                       client address may take, else 429 (default 120)\n"
    "  --connections        open at once in all (default 1024)\n"
    "  --connections-per-address  open at once from one address (default 32)\n"
    "  --trusted-proxy      a proxy whose X-Forwarded-For names the client (its last\n"
    "                       hop); may be given again for more\n"
    "  --video-folder       where the page's videos are kept (default: beside a SQLite\n"
    "                       store, its name and -videos; with PostgreSQL, no videos\n"
    "                       without it)\n"
    "  --video-cache-mb     the most the kept videos may take together, the oldest\n"
    "                       removed first (default 2048; 0: no videos)\n"
    "  --video-queue        videos waiting or being made before more are refused\n"
    "                       with 503 (default 4)\n"
    "  --video-seconds      wall and processor time one video may take (default 1800)\n"
    "  --backup             copies the SQLite store, even while a server writes it,\n"
    "                       into the new file COPY and stops\n";

// Starting at 256 keeps every long option's value apart from any one-byte short option letter such
// as 'h' or 'v'.
enum Option {
    LISTEN = 256,
    DATABASE,
    WORKERS,
    QUEUE,
    VERIFY_SECONDS,
    REQUESTS_PER_MINUTE,
    CPU_SECONDS_PER_HOUR,
    CONNECTIONS,
    CONNECTIONS_PER_ADDRESS,
    TRUSTED_PROXY,
    VIDEO_FOLDER,
    VIDEO_CACHE_MB,
    VIDEO_QUEUE,
    VIDEO_SECONDS,
    BACKUP,
};

// The options that take a whole number within a range.
struct WholeNumberOption {
    int option;
    // A pointer to member: options.*field writes the one field this option fills.
    int ServerOptions::*field;
    int low;
    int high;
};

// Only --video-cache-mb may be 0, since 0 turns videos off in video_folder; every other option
// needs at least 1.
const WholeNumberOption whole_number_options[] = {
    {WORKERS, &ServerOptions::workers, 1, MOST_WORKERS},
    {QUEUE, &ServerOptions::queue, 1, MOST_QUEUED},
    {VERIFY_SECONDS, &ServerOptions::verify_seconds, 1, MOST_VERIFY_SECONDS},
    {REQUESTS_PER_MINUTE, &ServerOptions::requests_per_minute, 1, MOST_REQUESTS_PER_MINUTE},
    {CPU_SECONDS_PER_HOUR, &ServerOptions::verify_cpu_seconds_per_hour, 1, MOST_CPU_SECONDS_PER_HOUR},
    {CONNECTIONS, &ServerOptions::connections, 1, MOST_CONNECTIONS},
    {CONNECTIONS_PER_ADDRESS, &ServerOptions::connections_per_address, 1, MOST_CONNECTIONS},
    {VIDEO_CACHE_MB, &ServerOptions::video_cache_mb, 0, MOST_VIDEO_CACHE_MB},
    {VIDEO_QUEUE, &ServerOptions::video_queue, 1, MOST_VIDEOS_QUEUED},
    {VIDEO_SECONDS, &ServerOptions::video_seconds, 1, MOST_VIDEO_SECONDS},
};

// A null answer means getopt_long returned something outside the table, such as its answer for an
// unknown option, which the caller refuses through getopt_refusal.
const WholeNumberOption* whole_number_option(int option)
{
    for (const WholeNumberOption& number : whole_number_options)
        if (number.option == option)
            return &number;
    return nullptr;
}

bool parse_listen(const std::string& text, ServerOptions& options)
{
    // The last colon splits, so an IPv6 host keeps its own colons: "::1:8040" gives host "::1" and
    // port 8040; colon 0 refuses an empty host such as ":8040".
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0)
        return false;
    options.host = text.substr(0, colon);
    return parse_whole_number(text.c_str() + colon + 1, 0, HIGHEST_PORT, options.port);
}

} // namespace

ServerCommandLine parse_server_options(int argc, char** argv)
{
    // The verifier mode is taken only when its argument stands alone, and the renderer's only with
    // exactly one path after it; with anything else they reach getopt_long as unknown options and
    // are refused.
    if (argc == 2 && std::strcmp(argv[1], VERIFIER_ARGUMENT) == 0)
        return {std::nullopt, EXIT_SUCCESS, true};
    if (argc == 3 && std::strcmp(argv[1], RENDERER_ARGUMENT) == 0)
        return {std::nullopt, EXIT_SUCCESS, false, argv[2]};
    static const option long_options[] = {
        {"listen", required_argument, nullptr, LISTEN},
        {"database", required_argument, nullptr, DATABASE},
        {"workers", required_argument, nullptr, WORKERS},
        {"queue", required_argument, nullptr, QUEUE},
        {"verify-seconds", required_argument, nullptr, VERIFY_SECONDS},
        {"requests-per-minute", required_argument, nullptr, REQUESTS_PER_MINUTE},
        {"verify-cpu-seconds-per-hour", required_argument, nullptr, CPU_SECONDS_PER_HOUR},
        {"connections", required_argument, nullptr, CONNECTIONS},
        {"connections-per-address", required_argument, nullptr, CONNECTIONS_PER_ADDRESS},
        {"trusted-proxy", required_argument, nullptr, TRUSTED_PROXY},
        {"video-folder", required_argument, nullptr, VIDEO_FOLDER},
        {"video-cache-mb", required_argument, nullptr, VIDEO_CACHE_MB},
        {"video-queue", required_argument, nullptr, VIDEO_QUEUE},
        {"video-seconds", required_argument, nullptr, VIDEO_SECONDS},
        {"backup", required_argument, nullptr, BACKUP},
        {"help", no_argument, nullptr, 'h'},
        {"version", no_argument, nullptr, 'v'},
        {nullptr, 0, nullptr, 0},
    };
    const auto refuse = [](const std::string& problem) {
        // No options and the status refuse_arguments gives: the caller exits with it.
        return ServerCommandLine{std::nullopt, refuse_arguments(PROGRAM, problem)};
    };

    ServerOptions options;
    // Silences getopt's own messages so that every refusal is worded by getopt_refusal or
    // option_refusal.
    opterr = 0;
    const std::string letters = std::string(GETOPT_QUIET_IN_ORDER) + "hv";
    // Set by getopt_long only when a long option matches; wanted is only ever filled for long
    // options, so index names the right one in the refusal below.
    int index = 0;
    for (int answer; (answer = getopt_long(argc, argv, letters.c_str(), long_options, &index)) != -1;) {
        // Empty while the value is accepted; otherwise the text saying what was expected, which
        // ends parsing with a refusal.
        std::string wanted;
        switch (answer) {
        case LISTEN:
            if (!parse_listen(optarg, options))
                wanted = "HOST:PORT with a port from 0 to " + std::to_string(HIGHEST_PORT);
            break;
        case DATABASE:
            // A repeated --database, like --video-folder and --backup, replaces the earlier value;
            // only --trusted-proxy accumulates.
            options.database = optarg;
            if (options.database.empty())
                wanted = "a file or a postgresql:// connection string";
            break;
        case TRUSTED_PROXY:
            // Only addresses normal_address accepts are kept, in the form it returns.
            if (const std::optional<std::string> address = normal_address(optarg))
                options.trusted_proxies.push_back(*address);
            else
                wanted = "an IPv4 or IPv6 address";
            break;
        case VIDEO_FOLDER:
            options.video_folder = optarg;
            if (options.video_folder.empty())
                wanted = "a folder to keep the videos in";
            break;
        case BACKUP:
            options.backup_to = optarg;
            if (options.backup_to.empty())
                wanted = "a file to copy the store into";
            break;
        case 'h':
            std::fputs(usage, stdout);
            // Stops at once with success, leaving any later arguments unchecked.
            return {std::nullopt, EXIT_SUCCESS};
        case 'v':
            print_version(PROGRAM);
            return {std::nullopt, EXIT_SUCCESS};
        default:
            // Reached by every whole-number option and by getopt_long's answer for anything it did
            // not recognise.
            const WholeNumberOption* number = whole_number_option(answer);
            if (!number)
                return refuse(getopt_refusal(answer, argv));
            if (!parse_whole_number(optarg, number->low, number->high, options.*number->field))
                wanted = whole_number_range(number->low, number->high);
        }
        if (!wanted.empty())
            return refuse(option_refusal(long_options[index].name, optarg, wanted));
    }
    // An argument left over that is no option, such as a stray file name, is refused rather than
    // ignored.
    if (optind < argc)
        return refuse(std::string("unexpected argument '") + argv[optind] + "'");
    return {options, EXIT_SUCCESS};
}

// The checks run in order: a cache of 0 turns videos off even when a folder is given; a given
// folder wins even with PostgreSQL; otherwise only a SQLite store gets a default, so --database
// data/s.db gives data/s.db-videos.
std::optional<std::string> video_folder(const ServerOptions& options)
{
    if (options.video_cache_mb == 0)
        return std::nullopt;
    if (!options.video_folder.empty())
        return options.video_folder;
    if (names_postgresql(options.database))
        return std::nullopt;
    return options.database + VIDEO_FOLDER_ENDING;
}
