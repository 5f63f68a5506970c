#include "game/replay_viewing.h"

#include "display/splash_pictures.h"
#include "game/game_loop.h"
#include "game/game_version.h"
#include "game/replay_playback.h"
#include "game/startup.h"
#include "game/beam_loops.h"

#include <allegro.h>

#include <cstdio>
#include <string>

namespace {

constexpr int EXIT_REFUSED = 2;

int refuse(const char* path, const std::string& problem)
{
    std::fprintf(stderr, "vorantine: cannot play the replay %s: %s\n", path, problem.c_str());
    return EXIT_REFUSED;
}

// Returns where the game left the recorded course, if it did.
std::optional<std::string> watch(const Replay& replay)
{
    ReplayPlayback playback(replay);
    while (!playback.finished()) {
        const TickResult tick = playback.step();
        if (tick.stage_transition) {
            wait_for_tick_dropping_backlog();
            continue;
        }
        wait_for_next_tick();
        if (key[KEY_ESC])
            break;
    }
    stop_beam_loops();
    return playback.divergence();
}

} // namespace

int watch_replay_file(const char* path)
{
    const ReplayReading reading = read_replay_file(path, game_version);
    if (!reading.replay)
        return refuse(path, reading.problem);
    start_library();
    init_game();
    release_splash();
    const std::optional<std::string> divergence = watch(*reading.replay);
    if (!divergence)
        return 0;
    set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
    return refuse(path, *divergence);
}
