#include "game/replay_viewing.h"

#include "desktop/window_events.h"
#include "display/playfield.h"
#include "display/splash_pictures.h"
#include "game/game_loop.h"
#include "game/game_version.h"
#include "game/replay_playback.h"
#include "game/replay_viewer_keys.h"
#include "game/startup.h"
#include "game/beam_loops.h"
#include "sound/sample_output.h"

#include <allegro.h>

#include <cstdio>
#include <string>

namespace {

constexpr int EXIT_REFUSED = 2;
constexpr const char* REPLAY_CAPTION = "REPLAY";

int refuse(const char* path, const std::string& problem)
{
    std::fprintf(stderr, "vorantine: cannot play the replay %s: %s\n", path, problem.c_str());
    return EXIT_REFUSED;
}

// Plays up to `count` ticks; a move to the next stage ends the burst, as
// the game waited for a fresh tick after one.
void play_ticks(ReplayPlayback& playback, int count)
{
    for (int i = 0; i < count && !playback.finished(); i++)
        if (playback.step().stage_transition)
            return;
}

} // namespace

std::optional<std::string> watch_replay(const Replay& replay, const char* caption)
{
    ReplayPlayback playback(replay);
    ReplayViewerKeys viewer;
    set_frame_caption(caption);
    while (!playback.finished()) {
        const bool was_paused = viewer.paused;
        play_ticks(playback, viewer_ticks(viewer, key[KEY_SPACE], key[KEY_RIGHT], key[KEY_STOP]));
        if (viewer.paused != was_paused)
            silence_samples(viewer.paused);
        wait_for_tick_dropping_backlog();
        if (key[KEY_ESC] || close_requested())
            break;
    }
    set_frame_caption(nullptr);
    silence_samples(false);
    stop_beam_loops();
    return playback.divergence();
}

int watch_replay_file(const char* path)
{
    const ReplayReading reading = read_replay_file(path, game_version);
    if (!reading.replay)
        return refuse(path, reading.problem);
    start_library();
    init_game();
    release_splash();
    const std::optional<std::string> divergence = watch_replay(*reading.replay, REPLAY_CAPTION);
    if (!divergence)
        return 0;
    set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
    return refuse(path, *divergence);
}
