#pragma once

#include "mixer.h"

#include "core/game_state.h"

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

// Sets up what a game needs without a window, in the game's start-up order:
// the trigonometry tables, the palettes, frame buffer and font, the sound
// and the key bindings. The samples are loaded from the working directory
// with full volumes and normal stereo, and from then on every sample
// request is taken for recording instead of going to a sound device.
// Without `effects` the effect volume is 0, so only the music asks for
// anything.
void start_recording_game(bool effects);

// Starts as the program's first game would, whatever games ran before in
// the program: seeds the random generator, starts a game at the stage and
// difficulty and runs its ticks as the game loop does when it is behind
// (logic, then the frame the hit test needs), keeping every request of
// every tick. The ship is kept protected, so the game and its music last
// the whole render.
std::vector<TimedRequest> record_game(const RecordingOptions& options);
