#include "submission.h"

#include "server_limits.h"

#include "game/practice.h"

#include <openssl/evp.h>

#include <cstdio>

std::optional<Refusal> refusal_of_replay(const Replay& replay)
{
    if (replay.start.practice_boss != NO_PRACTICE)
        return Refusal{STATUS_NOT_A_GAME, "it is a practice game against one boss, not a whole game"};
    if (replay.start.speed != FULL_SPEED)
        return Refusal{STATUS_NOT_A_GAME, "it was played with the speed assist at " +
                                              std::to_string(replay.start.speed) + "%, not at the game's own pace"};
    if (replay.start.scenario != Scenario{})
        return Refusal{STATUS_NOT_A_GAME, "it is a test run with weapons, protection or enemies set by hand, "
                                          "not a game started from the menu"};
    if (replay.ticks() > MAX_VERIFIED_TICKS)
        return Refusal{STATUS_NOT_A_GAME, "it lasts " + std::to_string(replay.ticks()) + " ticks, longer than the " +
                                              std::to_string(MAX_VERIFIED_TICKS) + " this server verifies"};
    // As in the game, where leaving with Esc sets the score to nothing.
    if (replay.ending == GameEnding::LEFT)
        return Refusal{STATUS_NOT_A_GAME, "it was left before its end, and leaving forfeits the score"};
    return std::nullopt;
}

namespace {

// The replay as one file of all those that play it alike: runs of the same
// input joined, and the seed (kept for the record), the effects flag (sound
// alone) and which end the recorder wrote (the verifier plays it out) left
// out.
std::string verdict_key(Replay replay)
{
    std::vector<TickRun> joined;
    for (const TickRun& run : replay.runs) {
        if (!joined.empty() && joined.back().input == run.input)
            joined.back().count += run.count;
        else
            joined.push_back(run);
    }
    replay.runs = std::move(joined);
    replay.start.random.seed = 0;
    replay.start.effects = false;
    if (replay.ending == GameEnding::WON)
        replay.ending = GameEnding::GAME_OVER;
    return sha256_hex(encode_replay(replay));
}

} // namespace

std::variant<Refusal, ScreenedReplay> screen_submission(std::string_view bytes, const char* version)
{
    ReplayReading reading = decode_replay(bytes, version);
    if (!reading.replay) {
        // Another version's replay may be laid out otherwise: the head that
        // names the version is all that is read of it.
        const std::optional<ReplayMaker> maker = replay_maker(bytes);
        if (maker && (maker->format != REPLAY_FORMAT_VERSION || maker->game_version != version))
            return Refusal{STATUS_CONFLICT, "it was recorded by version \"" + maker->game_version + "\" (replay format " +
                                                std::to_string(maker->format) + ") of the game; this server verifies "
                                                "version \"" + version + "\" (replay format " +
                                                std::to_string(REPLAY_FORMAT_VERSION) + ")"};
        return Refusal{STATUS_DAMAGED, "not a replay of this game: " + reading.problem};
    }
    const Replay& replay = *reading.replay;
    if (std::optional<Refusal> refusal = refusal_of_replay(replay))
        return *refusal;
    return ScreenedReplay{replay.start.difficulty, replay.start.stage, replay.ticks(), sha256_hex(bytes),
                          verdict_key(replay)};
}

std::string table_name(std::string_view asked)
{
    std::string name;
    for (const char c : asked)
        if (c >= ' ' && c <= '~')
            name += c;
    const size_t first = name.find_first_not_of(' ');
    if (first == std::string::npos)
        return NAMELESS_PLAYER;
    name = name.substr(first, MAX_NAME_CHARACTERS);
    return name.substr(0, name.find_last_not_of(' ') + 1);
}

std::string sha256_hex(std::string_view bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr);
    return hex_of(std::string_view(reinterpret_cast<const char*>(digest), length));
}

std::string hex_of(std::string_view bytes)
{
    std::string hex;
    for (const char byte : bytes) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", static_cast<unsigned char>(byte));
        hex += pair;
    }
    return hex;
}
