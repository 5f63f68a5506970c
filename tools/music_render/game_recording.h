#pragma once

#include "core/game_state.h"
#include "sound/sample_mixer.h"

#include <optional>
#include <vector>

struct RecordingOptions {
    int stage = 1;
    // As the title menu first offers it.
    int difficulty = GameState{}.difficulty;
    unsigned seed = 0;
    int ticks = 0;
    // The simulator's random player or its autopilot with this seed at the
    // keys; without either nothing is pressed.
    std::optional<unsigned> random_player;
    std::optional<unsigned> autopilot;
};

// The headless set-up with sound (start_headless_with_sound), every sample
// request taken for recording.
void start_recording_game(bool effects);

// Starts as the program's first game would, whatever games ran before in
// the program: seeds the random generator, starts a game at the stage and
// difficulty and runs its ticks as the game loop does when it is behind
// (logic, then the frame the hit test needs), keeping every request of
// every tick. The ship is kept protected, so the game and its music last
// the whole render.
std::vector<TimedRequest> record_game(const RecordingOptions& options);
