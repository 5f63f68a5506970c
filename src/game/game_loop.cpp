#include "game/game_loop.h"

#include "core/game_state.h"
#include "desktop/pause.h"
#include "desktop/window_events.h"
#include "game/last_game.h"
#include "game/new_game.h"
#include "game/play_step.h"
#include "game/replay_recorder.h"
#include "game/replay_start.h"
#include "game/settings.h"
#include "player/control_source.h"
#include "game/beam_loops.h"

#include <allegro.h>

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace {

// Timer ticks not yet run: the timer's thread adds them, the game takes
// them. Pacing only: no tick of the game's course depends on it but
// whether a frame is shown, which a replay keeps. The main thread sleeps
// on the condition until a tick comes, so waiting costs no time of a core.
std::mutex tick_mutex;
std::condition_variable tick_arrived;
uint8_t pending_ticks = 0;

} // namespace

void logic_tick()
{
    {
        const std::lock_guard<std::mutex> lock(tick_mutex);
        pending_ticks++;
    }
    tick_arrived.notify_one();
}
END_OF_FUNCTION(logic_tick)

namespace {

// Returns holding the lock, with at least one tick pending.
std::unique_lock<std::mutex> wait_for_pending_tick()
{
    std::unique_lock<std::mutex> lock(tick_mutex);
    tick_arrived.wait(lock, [] { return pending_ticks != 0; });
    return lock;
}

// The game being played, kept as it goes.
ReplayRecorder* game_in_progress;

// The controls end the program when they see Esc: the game so far is kept
// first.
ControlKeys keyboard_keeping_game_on_escape()
{
    const ControlKeys keys = keyboard_control_keys();
    if (keys.escape)
        keep_last_game(game_in_progress->replay_to_last_checksum());
    return keys;
}

} // namespace

void wait_for_next_tick()
{
    const std::unique_lock<std::mutex> lock = wait_for_pending_tick();
    pending_ticks--;
}

void wait_for_tick_dropping_backlog()
{
    const std::unique_lock<std::mutex> lock = wait_for_pending_tick();
    pending_ticks = 0;
}

bool tick_pending()
{
    const std::lock_guard<std::mutex> lock(tick_mutex);
    return pending_ticks != 0;
}

void forget_pending_ticks()
{
    const std::lock_guard<std::mutex> lock(tick_mutex);
    pending_ticks = 0;
}

void set_up_game_from_menu()
{
    game.stage = game.start_stage;
    forget_pending_ticks();
    new_game();
}

void play_new_game()
{
    ReplayRecorder recorder(replay_start_now());
    set_up_game_from_menu();
    recorder.set_up_done();
    run_game(recorder);
    record_high_score();
}

void run_game(ReplayRecorder& recorder)
{
    game_in_progress = &recorder;
    control_source = keyboard_keeping_game_on_escape;
    bool running = true;
    bool ended = false;
    bool left = false;
    while (running) {
        // A tick whose logic ends before the next timer tick is shown.
        bool shown = false;
        const TickResult tick = play_step([&] {
            shown = !tick_pending();
            return shown;
        });
        recorder.tick_done(shown);
        ended = !tick.keep_running;
        running = !ended;
        if (tick.stage_transition) {
            wait_for_tick_dropping_backlog();
            continue;
        }
        wait_for_next_tick();
        // Between two ticks, where a replay cannot tell the pause was.
        if (key[KEY_ESC] || close_requested() || (pause_asked() && !hold_pause())) {
            left = true;
            running = false;
        }
    }
    control_source = keyboard_control_keys;
    game_in_progress = nullptr;
    // The replay's last checksum is of the state the last tick left.
    keep_last_game(recorder.replay(ended));
    // Leaving forfeits the score.
    if (left)
        game.score = 0;
    // The menu is no place for a beam that was still humming.
    stop_beam_loops();
}

void record_high_score()
{
    if (game.score > game.high_scores[game.difficulty]) {
        game.high_scores[game.difficulty] = game.score;
        save_high_score(game.difficulty);
        game.new_high_score = game.difficulty;
    }
}
