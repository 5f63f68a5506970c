/*
 * Plays a replay back by setting each tick's recorded held actions for the controls and letting
 * play_step show or hide each frame as recorded. The constructor restores the start, sets the game
 * up, checks the set-up checksum and starts the scenario. Each step walks the runs with `run_` and
 * `played_in_run_`, and `check` compares checksums and endings, latching the first divergence. The
 * destructor returns the controls to the keyboard.
 */
#include "game/replay_playback.h"

#include "core/player_state.h"
#include "game/game_loop.h"
#include "game/replay_start.h"
#include "game/state_report.h"
#include "player/control_source.h"

#include <cinttypes>
#include <cstdio>

namespace {

// What the controls read while a replay plays: the recorded actions, and
// never Esc (the recorded game ran no tick on which the controls saw it).
HeldActions replayed_held;

ControlKeys replayed_keys()
{
    return {replayed_held, false};
}

// Sixteen zero-padded hex digits plus the terminator, so 0x1f becomes 000000000000001f.
std::string hex(uint64_t checksum)
{
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, checksum);
    return text;
}

} // namespace

ReplayPlayback::ReplayPlayback(const Replay& replay)
    : replay_(replay), scenario_(replay.start.scenario), total_ticks_(replay.ticks())
{
    restore_replay_start(replay.start);
    set_up_game_from_menu();
    control_source = replayed_keys;
    // A replay read from a file always fits; one made in the program is
    // trusted no further.
    if (replay.checksums.size() != replay_checksum_count(total_ticks_))
        divergence_ = "its " + std::to_string(replay.checksums.size()) + " checksums do not fit its " +
                      std::to_string(total_ticks_) + " ticks";
    else
        check_checksum();
    // The scenario starts after the set-up checksum, so that checksum covers the game without it.
    scenario_.start();
}

ReplayPlayback::~ReplayPlayback()
{
    control_source = keyboard_control_keys;
}

bool ReplayPlayback::finished() const
{
    return ticks_played_ == total_ticks_ || divergence_;
}

TickResult ReplayPlayback::step(StepTimes* times)
{
    const TickInput input = replay_.runs[run_].input;
    // Moves to the next run after its last tick, so a run of 3 serves ticks at `played_in_run_` 1,
    // 2 and 3, then goes on.
    if (++played_in_run_ == replay_.runs[run_].count) {
        run_++;
        played_in_run_ = 0;
    }
    replayed_held = input.held;
    scenario_.before_tick(static_cast<int64_t>(ticks_played_) + 1);
    // Reset before the step, so a stage-transition tick, which never asks, reads as not shown.
    shown_ = false;
    const TickResult tick = play_step(
        [&] {
            shown_ = input.shown;
            return shown_;
        },
        times);
    ticks_played_++;
    check(tick);
    return tick;
}

void ReplayPlayback::check(const TickResult& tick)
{
    if (replay_checksum_due(ticks_played_, total_ticks_))
        check_checksum();
    if (divergence_)
        return;
    if (!tick.keep_running)
        ending_ = player.alive ? GameEnding::WON : GameEnding::GAME_OVER;
    const bool last = ticks_played_ == total_ticks_;
    // A recorded LEFT expects the game to still be running after its last tick. Any other recorded
    // ending expects it to stop exactly there.
    const bool recorded_end = last && replay_.ending != GameEnding::LEFT;
    if (!tick.keep_running && !recorded_end)
        divergence_ = "the game ends on tick " + std::to_string(ticks_played_) + ", where the recorded one went on";
    else if (tick.keep_running && recorded_end)
        divergence_ = "the game goes on after tick " + std::to_string(ticks_played_) + ", where the recorded one ended";
}

void ReplayPlayback::check_checksum()
{
    const uint64_t expected = replay_.checksums[next_checksum_];
    const uint64_t actual = state_checksum();
    if (actual != expected) {
        const std::string when =
            ticks_played_ == 0 ? "after the new game's set-up" : "after tick " + std::to_string(ticks_played_);
        divergence_ = "the state " + when + " differs from the recorded one (checksum " + hex(actual) +
                      ", recorded " + hex(expected) + ")";
        return;
    }
    next_checksum_++;
}
