#include "game/replay_viewing.h"

#include "core/game_speed.h"
#include "core/message_box.h"
#include "desktop/window_events.h"
#include "display/playfield.h"
#include "display/splash_pictures.h"
#include "game/display_switch.h"
#include "game/game_version.h"
#include "game/replay_playback.h"
#include "game/startup.h"
#include "game/beam_loops.h"
#include "game/tick_clock.h"
#include "replay/replay_viewer_keys.h"
#include "sound/sample_output.h"

#include <allegro.h>

#include <cstdio>
#include <string>

namespace {

constexpr const char* REPLAY_CAPTION = "REPLAY";

// A replay opened from a file manager has no terminal to tell: the box
// says it too.
int refuse_in_a_box(const char* path, const std::string& problem)
{
    const std::string message = "The game cannot play the replay\n" + std::string(path) + "\n" + problem;
    show_message_box(message.c_str());
    return refuse_replay(path, problem);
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
    const std::string assist = assist_label(replay.start.speed);
    const std::string shown = assist.empty() ? caption : std::string(caption) + "  " + assist;
    set_frame_caption(shown.c_str());
    // At the pace it was played at, as its player saw it.
    pace_ticks(replay.start.speed);
    while (!playback.finished()) {
        const bool was_paused = viewer.paused;
        play_ticks(playback, viewer_ticks(viewer, key[KEY_SPACE], key[KEY_RIGHT], key[KEY_STOP]));
        if (viewer.paused != was_paused)
            silence_samples(viewer.paused);
        wait_for_tick_dropping_backlog();
        // Paused, the viewer shows no new frame by itself.
        if (take_display_switch())
            show_frame_buffer();
        if (key[KEY_ESC] || close_requested())
            break;
    }
    pace_ticks(FULL_SPEED);
    set_frame_caption(nullptr);
    silence_samples(false);
    stop_beam_loops();
    return playback.divergence();
}

int refuse_replay(const char* path, const std::string& problem)
{
    std::fprintf(stderr, "vorantine: cannot play the replay %s: %s\n", path, problem.c_str());
    return EXIT_REFUSED;
}

int watch_replay_file(const char* path)
{
    const ReplayReading reading = read_replay_file(path, game_version);
    if (!reading.replay)
        return refuse_in_a_box(path, reading.problem);
    start_library();
    init_game();
    release_splash();
    const std::optional<std::string> divergence = watch_replay(*reading.replay, REPLAY_CAPTION);
    if (!divergence)
        return 0;
    set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
    return refuse_in_a_box(path, *divergence);
}
