#pragma once

#include "replay/replay_file.h"

#include <optional>
#include <string>

// Finished games go to the score server the settings name, if any.

// Whether a game goes: a server is set and the game is a whole one played
// to its end at full speed. A practice or assisted game ranks nowhere, and
// leaving forfeits the score.
bool score_wanted(const Replay& replay, const std::string& server);
// At a game's end: starts sending its replay and returns at once. When the
// game is not wanted nothing is made, no thread and no socket.
void send_score(const Replay& replay);
// What the menu shows of an answer: "SCORE SENT - RANK 3", or "COULD NOT
// SEND SCORE" when the game was not entered.
struct ScoreNotice {
    std::string text;
    bool entered = false;
};

// The menu's notice of the latest answer that came since the last call,
// with each failure's reason told on standard error; nothing when none came.
// At exit the program waits for the answers still to come, within the send
// limits, and tells their failures the same way.
std::optional<ScoreNotice> take_score_notice();
