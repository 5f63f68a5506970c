#pragma once

#include "replay/replay_file.h"

#include <optional>
#include <string>

// `vorantine --replay FILE`. The replay is read first, and a bad one is
// refused before any window opens. Then the game starts up as usual,
// passes over the press-space screen and the menu, and plays the recorded
// game in the window at the game's pace, the real keyboard ignored but for
// Esc, which leaves. Returns the exit status: 0 when the game has played or
// was left, 2 when the replay is refused or the game leaves its recorded
// course (the reason goes to standard error).
int watch_replay_file(const char* path);

// The status of a replay refused.
constexpr int EXIT_REFUSED = 2;
// Says on standard error why the replay at `path` cannot be played, and
// gives the status to exit with.
int refuse_replay(const char* path, const std::string& problem);

// Plays `replay` in the window with the viewer's keys and `caption` over
// every frame until it ends or Esc (or the close button) leaves it; returns
// where the game left the recorded course, if it did.
std::optional<std::string> watch_replay(const Replay& replay, const char* caption);
