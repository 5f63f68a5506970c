#pragma once

#include "core/game_state.h"
#include "replay/scenario.h"

#include <optional>
#include <string>
#include <vector>

// "KIND,POWER,KIND,POWER": the primary weapon, then the secondary.
std::optional<ShipWeapons> parse_weapons(const std::string& text);

struct SimulatorOptions {
    int seed = 0;
    int difficulty = 1;
    int stage = 1;
    // --practice: a boss fought alone, as the menu's practice item starts it.
    int practice_boss = NO_PRACTICE;
    int ticks = 1000;
    std::string input_file;
    std::optional<unsigned> random_input_seed;
    std::optional<unsigned> autopilot_seed;
    int show_every = 1;
    // The music and the effects run, unheard, as in a game with sound.
    bool sound = false;
    std::optional<int> dump_tick;
    std::string dump_file;
    // --weapons, --invulnerable and the --spawn requests, the spawns in
    // the order they are made.
    Scenario scenario;
    std::string trace_file;
    std::string record_file;
    // A replay to play and check instead of a run, and where a run's own
    // replay is written.
    std::string replay_file;
    std::string record_replay_file;
    // Seed of the peak load's own generator: every table full before each
    // tick, the ship protected.
    std::optional<unsigned> stress_seed;
};

// What the command line asks for: a run, or the status to exit with when it
// has been answered already (--help, --version) or refused (the reason on
// standard error).
struct CommandLine {
    std::optional<SimulatorOptions> options;
    int exit_status;
};

CommandLine parse_options(int argc, char** argv);
