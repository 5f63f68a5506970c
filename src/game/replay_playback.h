#pragma once

#include "game/play_step.h"
#include "replay/replay_file.h"
#include "replay/scenario.h"

#include <optional>
#include <string>

// Plays a recorded game again from its start, tick by tick: the recorded
// actions reach the controls in place of the keyboard, each frame is shown
// or hidden as it was, and the state is checked against every recorded
// checksum; a simulator's run has its scenario played again too. The window
// and the simulator both play replays through here.
class ReplayPlayback {
public:
    // Starts the game as the recorded one started, from the menu's choices
    // to the new game's set-up, and checks the first checksum.
    explicit ReplayPlayback(const Replay& replay);
    // The controls read the keyboard again.
    ~ReplayPlayback();
    ReplayPlayback(const ReplayPlayback&) = delete;
    ReplayPlayback& operator=(const ReplayPlayback&) = delete;

    // Every tick played, or the game has left the recorded course.
    bool finished() const;
    TickResult step(StepTimes* times = nullptr);
    uint64_t ticks_played() const { return ticks_played_; }
    // Whether the last tick's frame reached the screen.
    bool last_frame_shown() const { return shown_; }
    uint64_t checksums_matched() const { return next_checksum_; }
    // Where the game left the recorded course, if it did: the first tick
    // whose state, or whose ending, is not the recorded one.
    const std::optional<std::string>& divergence() const { return divergence_; }
    // How the game played here ended: won, lost, or still going when the
    // ticks ran out (left). The recorded ending byte is only the recorder's
    // word for it.
    GameEnding ending() const { return ending_; }

private:
    void check(const TickResult& tick);
    void check_checksum();

    const Replay& replay_;
    ScenarioRun scenario_;
    uint64_t total_ticks_;
    size_t run_ = 0;
    uint32_t played_in_run_ = 0;
    uint64_t ticks_played_ = 0;
    bool shown_ = false;
    size_t next_checksum_ = 0;
    std::optional<std::string> divergence_;
    GameEnding ending_ = GameEnding::LEFT;
};
