/*
 * Reads a replay file for the running game_version and steps a ReplayPlayback until it reports
 * finished, then checks for a divergence. The exit status is 2 for a refused file, 1 for a
 * divergence and 0 otherwise; a success also prints a one-line JSON summary on standard output.
 */
#include "replay_check.h"

#include "core/game_state.h"
#include "game/game_version.h"
#include "game/practice.h"
#include "game/replay_playback.h"

#include <cstdio>

namespace {

const char* ending_name(GameEnding ending)
{
    switch (ending) {
    case GameEnding::GAME_OVER: return "game_over";
    case GameEnding::WON: return "won";
    case GameEnding::LEFT: return "left";
    }
    // Reached only for a value outside the three endings, which then prints as an empty string.
    return "";
}

} // namespace

int check_replay(const std::string& path)
{
    const ReplayReading reading = read_replay_file(path, game_version);
    if (!reading.replay) {
        std::fprintf(stderr, "vt_simulator: cannot play the replay %s: %s\n", path.c_str(), reading.problem.c_str());
        return 2;
    }
    const Replay& replay = *reading.replay;
    ReplayPlayback playback(replay);
    while (!playback.finished())
        playback.step();
    if (playback.divergence()) {
        std::fprintf(stderr, "vt_simulator: the replay %s does not play its game: %s\n", path.c_str(),
                     playback.divergence()->c_str());
        return 1;
    }
    // A practice game is named, so that what ranks games can refuse it.
    const int practice = replay.start.practice_boss;
    // Score and stage come from the global game state the playback left behind; practice bosses
    // count from 1, so the table is indexed one lower.
    std::printf("{\"ticks\": %llu, \"checksums_matched\": %llu, \"ending\": \"%s\", \"score\": %d, \"stage\": %d, "
                "\"practice\": \"%s\"}\n",
                static_cast<unsigned long long>(playback.ticks_played()),
                static_cast<unsigned long long>(playback.checksums_matched()), ending_name(playback.ending()), game.score,
                game.stage, practice == NO_PRACTICE ? "off" : practice_bosses[practice - 1].name);
    return 0;
}
