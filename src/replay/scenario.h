#pragma once

#include "stages/enemy_spawns.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// What a test run changes in a game beyond the player's input: the ship's
// weapons from the start, a ship no hit can touch, and enemies placed on
// given ticks. A game started from the menu has none. The simulator sets
// them up, and a replay keeps them, so that the window can show the same
// run, a boss fight say, with its sound.
struct ShipWeapons {
    // The primary weapon's, then the secondary's.
    std::array<int, 2> kind{};
    std::array<int, 2> power{};

    bool operator==(const ShipWeapons&) const = default;
};

struct Scenario {
    std::optional<ShipWeapons> weapons;
    bool invulnerable = false;
    // In the order they are made: by tick, and within a tick as given.
    std::vector<SpawnRequest> spawns;

    bool operator==(const Scenario&) const = default;
};

// Enough protection to outlast any run.
constexpr int ALWAYS_PROTECTED = 1000000;

// Puts the spawns in the order they are made, keeping the given order of
// those on the same tick.
void order_spawns(std::vector<SpawnRequest>& spawns);
bool spawns_in_order(const std::vector<SpawnRequest>& spawns);

// Applies a scenario to the game being played, tick by tick.
class ScenarioRun {
public:
    explicit ScenarioRun(const Scenario& scenario) : scenario_(scenario) {}

    // Just after the new game's set-up: arms the ship.
    void start() const;
    // Just before tick `tick` runs (1 is the first, and every tick comes
    // once, in order): makes its enemies and protects the ship. False when
    // an enemy found no room (a full side, or a boss while one is active).
    bool before_tick(int64_t tick);

private:
    const Scenario& scenario_;
    size_t next_spawn_ = 0;
};
