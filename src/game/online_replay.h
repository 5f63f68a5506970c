#pragma once

#include <optional>
#include <string>

// Why a replay downloaded from the score server was not played to its end.
enum class OnlineReplayRefusal {
    DAMAGED,
    OTHER_VERSION,
    LEFT_ITS_COURSE,
};
struct OnlineReplayProblem {
    OnlineReplayRefusal refusal;
    // The reason, to follow the replay's name on standard error.
    std::string reason;
};

// Checks the bytes as a replay file is checked, then plays them in the
// window with `banner` over the game until it ends or Esc leaves it.
// Afterwards the program stands where it stood before: the random
// sequence, the menu's choices, the records, the keys, the sound and what
// the next game takes over from the last, so watching never changes the
// course of a game played after it.
std::optional<OnlineReplayProblem> watch_downloaded_replay(const std::string& bytes, const std::string& banner);
