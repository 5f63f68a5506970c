#include "core/game_state.h"

GameState game;

const char* const difficulty_names[DIFFICULTY_COUNT] = {"EASY", "NORMAL", "HARD"};
