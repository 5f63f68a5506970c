#include "input_source.h"

#include "player/player.h"

#include <allegro.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

// Names of the actions in a script, in the storage order of the bindings.
const char* const action_names[KEY_BINDING_COUNT] = {
    "left", "right", "up", "down", "fire", "switch", "charge", "autofire",
};

// Chances per tick that the random player presses an action it does not
// hold and lets go of one it holds. It steers often, holds fire most of the
// time, charges now and then for half a second to a few seconds (10 ticks
// of charge launch the first seeker, 28 the charge wave), taps swap and
// rarely toggles autofire.
struct ActionHabit {
    double press, release;
};
const ActionHabit habits[KEY_BINDING_COUNT] = {
    {0.08, 0.08}, {0.08, 0.08}, {0.08, 0.08}, {0.08, 0.08}, // left right up down
    {0.05, 0.02},                                           // fire
    {0.008, 0.5},                                           // switch
    {0.01, 0.025},                                          // charge
    {0.004, 0.5},                                           // autofire
};

std::optional<HeldActions> parse_line(const std::string& line)
{
    HeldActions held = 0;
    std::istringstream words(line);
    for (std::string word; words >> word;) {
        int action = 0;
        while (action < KEY_BINDING_COUNT && word != action_names[action])
            action++;
        if (action == KEY_BINDING_COUNT)
            return std::nullopt;
        held |= 1u << action;
    }
    return held;
}

} // namespace

std::optional<InputSource> InputSource::from_file(const std::string& path)
{
    std::ifstream file(path);
    if (!file) {
        std::fprintf(stderr, "vt_simulator: cannot read %s\n", path.c_str());
        return std::nullopt;
    }
    InputSource source;
    int line_number = 0;
    for (std::string line; std::getline(file, line);) {
        line_number++;
        const std::optional<HeldActions> held = parse_line(line);
        if (!held) {
            std::fprintf(stderr, "vt_simulator: %s:%d: unknown action in \"%s\"\n", path.c_str(), line_number,
                         line.c_str());
            return std::nullopt;
        }
        source.script_.push_back(*held);
    }
    return source;
}

InputSource InputSource::random_player(unsigned seed)
{
    InputSource source;
    source.player_.emplace(seed);
    return source;
}

InputSource InputSource::idle()
{
    return InputSource{};
}

HeldActions InputSource::next()
{
    if (player_) {
        std::uniform_real_distribution<double> chance(0.0, 1.0);
        for (int action = 0; action < KEY_BINDING_COUNT; action++) {
            const bool held = (held_ >> action) & 1;
            if (chance(*player_) < (held ? habits[action].release : habits[action].press))
                held_ ^= 1u << action;
        }
        return held_;
    }
    return position_ < script_.size() ? script_[position_++] : 0;
}

void press_actions(HeldActions held)
{
    // Released first, so an action sharing its key with another held one
    // still reads as held.
    for (int action = 0; action < KEY_BINDING_COUNT; action++)
        key[binding_at(bindings, action)] = 0;
    for (int action = 0; action < KEY_BINDING_COUNT; action++)
        if ((held >> action) & 1)
            key[binding_at(bindings, action)] = 1;
}
