#pragma once

#include "autopilot.h"
#include "player/held_actions.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

// Ticks in a row with the same input, as a script line or a recording
// keeps them.
struct ScriptRun {
    TickInput tick;
    int count;
};

// Where the simulated player's keys come from: a script, a random player or
// the autopilot, each with a generator of its own (the game's random
// sequence stays untouched).
//
// A script has one line per tick naming the actions held (`left right up
// down fire switch charge autofire`, or one word of their initials such as
// `ruf`) and `hidden` (or `h`) when the tick's frame was not shown. A line
// may start with a count of ticks it stands for; lines starting with # are
// comments. After the script, nothing is held.
class InputSource {
public:
    static std::optional<InputSource> from_file(const std::string& path);
    static InputSource random_player(unsigned seed);
    static InputSource autopilot(unsigned seed);
    static InputSource idle();

    TickInput next();

private:
    // The script, read a run at a time as the ticks come.
    std::shared_ptr<FILE> script_;
    ScriptRun run_{{}, 0};
    int ticks_into_run_ = 0;
    std::optional<std::mt19937> player_;
    std::optional<Autopilot> autopilot_;
    HeldActions held_ = 0;
};

// Sets the library's key array for the actions held, under the current
// bindings.
void press_actions(HeldActions held);

// Writes the ticks of a run as a script that replays them, runs of equal
// ticks as one counted line.
class InputRecording {
public:
    explicit InputRecording(std::string header) : header_(std::move(header)) {}
    void add(const TickInput& tick);
    bool save(const std::string& path) const;

private:
    std::string header_;
    std::vector<ScriptRun> runs_;
};
