#pragma once

#include "replay/replay_file.h"

#include <string>

// Every game is kept as a replay, in this file in the settings file's
// folder: it follows the settings wherever they are kept.
constexpr const char* LAST_GAME_FILE = "last_game.vtr";

// Where the last game is kept; "" when no settings file is chosen, and so
// no file is written.
std::string last_game_path();
// Replaces the last game's replay, whole or not at all. A failure is told
// on standard error and changes nothing else: the game goes on.
void keep_last_game(const Replay& replay);
