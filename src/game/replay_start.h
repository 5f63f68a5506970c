#pragma once

#include "replay/replay_file.h"

// How the next game starts, taken just before its set-up: the game's
// version, where the random sequence stands, the menu's choices, which
// parts of the sound run and what the games before left behind.
ReplayStart replay_start_now();

// Puts back everything a recorded game began from, so that the new game's
// set-up that follows starts it again exactly. The parts of the sound that
// ran then run now and the others do not; when the recorded game ran sound
// that this program cannot play, it runs unheard, and the replay is silent.
void restore_replay_start(const ReplayStart& start);

// Puts back what a new game takes over from the games before it as a fresh
// program has it: the ship on the left, and the tick counter, the music's
// track volumes and transpositions and the lattices' offsets at 0. The next
// game then starts as the program's first would; the keys and high scores
// stay.
void forget_earlier_games();
