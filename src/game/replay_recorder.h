#pragma once

#include "replay/replay_file.h"

// Keeps a game as it is played: what it began from, the actions the
// controls read and whether the frame was shown on every tick, and the
// state checksum along the way. A vector append per tick and a checksum
// every 50 ticks: nothing the game's pace notices, and nothing of the
// game's state is touched.
class ReplayRecorder {
public:
    // Just before the new game's set-up.
    explicit ReplayRecorder(ReplayStart start);
    // Just after it.
    void set_up_done();
    // After each tick has run and drawn; `shown` says whether its frame
    // reached the screen (a tick that moves to the next stage draws none).
    void tick_done(bool shown);
    // The game so far, taken between ticks. `game_ended` tells a game that
    // ended itself, lost or won, from one left before its end.
    Replay replay(bool game_ended) const;
    // The game up to its latest checksum, for a program that ends in the
    // middle of a tick: the state after the last whole tick is gone by then,
    // and every tick a replay plays is one it checks.
    Replay replay_to_last_checksum() const;

private:
    Replay replay_;
    uint64_t ticks_ = 0;
};
