#pragma once

class ReplayRecorder;

// What starting a game from the menu does: the chosen stage (a practice
// boss's own), no piled-up ticks, then the new game's set-up and, for a
// practice game, its boss.
void set_up_game_from_menu();
// A new game from the menu's choices, played to its end and kept as the
// last game's replay; then a new high score is kept too.
void play_new_game();
// Runs the game just set up from its first tick to its end, recording it.
void run_game(ReplayRecorder& recorder);
// After a game: a score above the difficulty's record replaces it and is
// written to the settings; a practice or assisted game's never does.
void record_high_score();
