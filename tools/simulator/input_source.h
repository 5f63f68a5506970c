#pragma once

#include <optional>
#include <random>
#include <string>
#include <vector>

// The game actions held on one tick, as a bit per action in the storage
// order of the key bindings.
using HeldActions = unsigned;

// Where the simulated player's keys come from: a script with one line per
// tick naming the actions held, or a random player with a generator of its
// own (the game's random sequence stays untouched).
class InputSource {
public:
    static std::optional<InputSource> from_file(const std::string& path);
    static InputSource random_player(unsigned seed);
    static InputSource idle();

    HeldActions next();

private:
    std::vector<HeldActions> script_;
    size_t position_ = 0;
    std::optional<std::mt19937> player_;
    HeldActions held_ = 0;
};

// Sets the library's key array for the actions held, under the current
// bindings.
void press_actions(HeldActions held);
