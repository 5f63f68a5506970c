/*
 * Runs in the child process: it sets the game up without a window, decodes and screens the replay
 * from standard input, plays it while hashing the game's state, and prints one line, which
 * parse_verdict reads back in the server. A refusal is an answer and exits 0; a failure to start
 * exits 1 with no line, which verdict_of in the pool turns into the server's fault. Both sides
 * share the two words and the field order, so a change to one printf needs the same change in
 * parse_verdict.
 */
#include "verifier.h"

#include "child_process.h"
#include "server_limits.h"
#include "submission.h"

#include "core/angles.h"
#include "core/data_directory.h"
#include "core/game_state.h"
#include "game/game_folders.h"
#include "game/game_version.h"
#include "game/prepare_graphics.h"
#include "game/replay_playback.h"
#include "game/state_report.h"
#include "game/settings.h"

#include <allegro.h>
#include <openssl/evp.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>

namespace {

constexpr const char* VERIFIED = "verified";
constexpr const char* REFUSED = "refused";
// A SHA-256 digest is 32 bytes, so its hex is 64 digits; parse_verdict holds the identity to
// exactly that.
constexpr size_t IDENTITY_HEX_DIGITS = 64;
constexpr const char* HEX_DIGITS = "0123456789abcdef";

// As the simulator runs the game: no window, no sound, no settings file;
// the data lies beside the program, as the game's does.
bool prepare_headless_game()
{
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0)
        return false;
    set_color_depth(8);
    set_config_file("/dev/null");
    set_data_directory(find_data_directory(std::filesystem::read_symlink("/proc/self/exe")).string());
    init_trig_tables();
    prepare_graphics_headless();
    read_key_bindings();
    return true;
}

// SHA-256 over the state checksums in order, as lower-case hex.
class PlayedGameHash {
public:
    PlayedGameHash() : context_(EVP_MD_CTX_new(), EVP_MD_CTX_free) { EVP_DigestInit_ex(context_.get(), EVP_sha256(), nullptr); }

    void add(uint64_t checksum)
    {
        // Fed least significant byte first, so the hash does not depend on the host's byte order:
        // 0x0102 goes in as 02 01 and six zeros.
        unsigned char bytes[8];
        for (unsigned char& byte : bytes) {
            byte = static_cast<unsigned char>(checksum & 0xff);
            checksum >>= 8;
        }
        EVP_DigestUpdate(context_.get(), bytes, sizeof bytes);
    }

    std::string hex()
    {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        // Finalizing ends the digest, so hex() is called once, after the last add.
        EVP_DigestFinal_ex(context_.get(), digest, &length);
        return hex_of(std::string_view(reinterpret_cast<const char*>(digest), length));
    }

private:
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context_;
};

const char* ending_word(GameEnding ending)
{
    return ending == GameEnding::WON ? "won" : ending == GameEnding::GAME_OVER ? "lost" : "left";
}

int answer_refused(const Refusal& refusal)
{
    std::printf("%s %d %s\n", REFUSED, refusal.status, refusal.reason.c_str());
    return 0;
}

} // namespace

int run_verifier()
{
    if (!tied_to_server())
        return 1;
    const std::string bytes = standard_input(MAX_SUBMISSION_BYTES);
    // Refused before the game is set up, so an oversized submission costs no preparation.
    if (bytes.size() > MAX_SUBMISSION_BYTES)
        return answer_refused({STATUS_TOO_LARGE, "the replay is larger than the server takes"});
    if (!prepare_headless_game())
        return 1;
    const ReplayReading reading = decode_replay(bytes, game_version);
    if (!reading.replay)
        return answer_refused({STATUS_DAMAGED, "not a replay of this game: " + reading.problem});
    const Replay& replay = *reading.replay;
    if (std::optional<Refusal> refusal = refusal_of_replay(replay))
        return answer_refused(*refusal);

    ReplayPlayback playback(replay);
    PlayedGameHash played;
    // The state after set-up is hashed too, so a game of N ticks gives N + 1 checksums.
    played.add(state_checksum());
    while (!playback.finished()) {
        playback.step();
        played.add(state_checksum());
    }
    if (playback.divergence())
        return answer_refused({STATUS_NOT_A_GAME, "it leaves its recorded course: " + *playback.divergence()});
    // The word, ticks, score, stage, ending and the 64-digit hash, in the order parse_verdict
    // reads them.
    std::printf("%s %llu %d %d %s %s\n", VERIFIED, static_cast<unsigned long long>(playback.ticks_played()), game.score,
                game.stage, ending_word(playback.ending()), played.hex().c_str());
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
        // A refusal needs a status from 400 to 499 and a non-empty reason after it, as in "refused
        // 422 it lasts ..."; any other shape counts as the server's fault.
        if (!(in >> refusal.status) || !std::getline(in >> std::ws, refusal.reason) || refusal.status < 400 ||
            refusal.status > 499)
            return fault;
        return refusal;
    }
    VerifiedGame game;
    if (word != VERIFIED || !(in >> game.ticks >> game.score >> game.stage_reached >> game.ending >> game.identity))
        return fault;
    // Only won and lost pass, so a played game reporting left reads back as the server's fault;
    // words after the hash are ignored.
    if (game.ending != "won" && game.ending != "lost")
        return fault;
    if (game.identity.size() != IDENTITY_HEX_DIGITS || game.identity.find_first_not_of(HEX_DIGITS) != std::string::npos)
        return fault;
    return game;
}
