/*
 * Runs in a child process to check one submitted replay: it reads the replay from stdin, starts
 * the game headless, plays the replay to its end and prints a one-line verdict on stdout, which
 * the parent reads back with parse_verdict. The two share the words "verified" and "refused" and
 * the field order, so a change to a printf in this file must be matched in parse_verdict. A
 * refusal exits with status 0 just as a verification does; only a failure to start the game exits
 * non-zero.
 */
#include "verifier.h"

#include "server_limits.h"
#include "submission.h"

#include "core/angles.h"
#include "core/data_directory.h"
#include "core/game_state.h"
#include "core/player_state.h"
#include "game/game_folders.h"
#include "game/game_version.h"
#include "game/prepare_graphics.h"
#include "game/replay_playback.h"
#include "game/settings.h"

#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <sstream>

namespace {

constexpr const char* VERIFIED = "verified";
constexpr const char* REFUSED = "refused";

// As the simulator runs the game: no window, no sound, no settings file;
// the data lies beside the program, as the game's does.
bool prepare_headless_game()
{
    // The library must be installed before the colour depth, config file and graphics are set up;
    // a failure here makes run_verifier exit with 1, which the pool reads as a server fault.
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0)
        return false;
    set_color_depth(8);
    set_config_file("/dev/null");
    // /proc/self/exe is the running program's own path on Linux, so the data is looked for beside
    // the real executable whatever the working directory is.
    set_data_directory(find_data_directory(std::filesystem::read_symlink("/proc/self/exe")).string());
    init_trig_tables();
    prepare_graphics_headless();
    read_key_bindings();
    return true;
}

int answer_refused(const Refusal& refusal)
{
    std::printf("%s %d %s\n", REFUSED, refusal.status, refusal.reason.c_str());
    return 0;
}

} // namespace

int run_verifier()
{
    std::string bytes;
    char chunk[65536];
    size_t got = 0;
    // Reading stops as soon as the total passes the limit, so at most one chunk beyond
    // MAX_SUBMISSION_BYTES is ever held; an input of exactly the limit is taken.
    while (bytes.size() <= MAX_SUBMISSION_BYTES && (got = std::fread(chunk, 1, sizeof chunk, stdin)) > 0)
        bytes.append(chunk, got);
    if (bytes.size() > MAX_SUBMISSION_BYTES)
        return answer_refused({STATUS_TOO_LARGE, "the replay is larger than the server takes"});
    // The size is checked before the game is started, so an oversized submission costs no set-up.
    if (!prepare_headless_game())
        return 1;
    const ReplayReading reading = decode_replay(bytes, game_version);
    if (!reading.replay)
        return answer_refused({STATUS_DAMAGED, "not a replay of this game: " + reading.problem});
    const Replay& replay = *reading.replay;
    if (std::optional<Refusal> refusal = refusal_of_replay(replay))
        return answer_refused(*refusal);

    ReplayPlayback playback(replay);
    while (!playback.finished())
        playback.step();
    if (playback.divergence())
        return answer_refused({STATUS_NOT_A_GAME, "it leaves its recorded course: " + *playback.divergence()});
    // The playback has checked that the game ended as recorded, and a game
    // left before its end was refused.
    const char* ending = player.alive ? "won" : "lost";
    // The fields in the order parse_verdict reads them: ticks, score, stage, ending.
    std::printf("%s %llu %d %d %s\n", VERIFIED, static_cast<unsigned long long>(playback.ticks_played()), game.score,
                game.stage, ending);
    return 0;
}

std::variant<Refusal, VerifiedGame> parse_verdict(const std::string& output)
{
    const Refusal fault{STATUS_SERVER_FAULT, "the server could not play the replay"};
    std::istringstream in(output);
    std::string word;
    in >> word;
    if (word == REFUSED) {
        Refusal refusal;
        // An empty reason makes getline fail, and a status outside 400 to 499 is not taken as a
        // refusal of the submission; both become the server fault.
        if (!(in >> refusal.status) || !std::getline(in >> std::ws, refusal.reason) || refusal.status < 400 ||
            refusal.status > 499)
            return fault;
        return refusal;
    }
    VerifiedGame game;
    // Any other first word, or a missing or non-numeric field, becomes the server fault; "verified
    // 3600 12500 2 won" gives 3600 ticks, score 12500 and stage 2.
    if (word != VERIFIED || !(in >> game.ticks >> game.score >> game.stage_reached >> game.ending))
        return fault;
    if (game.ending != "won" && game.ending != "lost" && game.ending != "left")
        return fault;
    return game;
}
