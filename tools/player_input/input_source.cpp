#include "input_source.h"

#include "core/plain_file.h"
#include "core/player_state.h"

#include <allegro.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

// Names of the actions in a script, in the storage order of the bindings;
// recordings spell a tick's actions as one word of their initials.
const char* const action_names[KEY_BINDING_COUNT] = {
    "left", "right", "up", "down", "fire", "switch", "charge", "autofire",
};
const char* const HIDDEN_WORD = "hidden";
const char* const HIDDEN_SHORT = "h";
// A counted line stands for at most this many ticks.
constexpr long LONGEST_RUN = 100000000;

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

// A script is read whole; no run of the simulator's needs more.
constexpr uint64_t MAX_SCRIPT_BYTES = 64u << 20;

int action_named(const std::string& name)
{
    for (int action = 0; action < KEY_BINDING_COUNT; action++)
        if (name == action_names[action])
            return action;
    return -1;
}

int action_with_initial(char initial)
{
    for (int action = 0; action < KEY_BINDING_COUNT; action++)
        if (initial == action_names[action][0])
            return action;
    return -1;
}

// One action by its name, or several by their initials.
std::optional<HeldActions> parse_actions(const std::string& word)
{
    const int named = action_named(word);
    if (named >= 0)
        return 1u << named;
    HeldActions held = 0;
    for (char initial : word) {
        const int action = action_with_initial(initial);
        if (action < 0)
            return std::nullopt;
        held |= 1u << action;
    }
    return held;
}

std::optional<int> parse_count(const std::string& word)
{
    char* end = nullptr;
    const long count = std::strtol(word.c_str(), &end, 10);
    if (*end != '\0' || count < 1 || count > LONGEST_RUN)
        return std::nullopt;
    return static_cast<int>(count);
}

std::optional<ScriptRun> parse_line(const std::string& line)
{
    std::istringstream stream(line);
    const std::vector<std::string> words{std::istream_iterator<std::string>(stream), {}};
    ScriptRun parsed{{}, 1};
    auto word = words.begin();
    if (word != words.end() && std::isdigit(static_cast<unsigned char>(word->front()))) {
        const std::optional<int> count = parse_count(*word++);
        if (!count)
            return std::nullopt;
        parsed.count = *count;
    }
    for (; word != words.end(); ++word) {
        if (*word == HIDDEN_WORD || *word == HIDDEN_SHORT) {
            parsed.tick.shown = false;
            continue;
        }
        const std::optional<HeldActions> held = parse_actions(*word);
        if (!held)
            return std::nullopt;
        parsed.tick.held |= *held;
    }
    return parsed;
}

} // namespace

std::optional<InputSource> InputSource::from_file(const std::string& path)
{
    const PlainFileBytes file = read_plain_file(path, MAX_SCRIPT_BYTES);
    if (!file.bytes) {
        std::fprintf(stderr, "vt_simulator: cannot read %s: %s\n", path.c_str(), file.problem.c_str());
        return std::nullopt;
    }
    std::istringstream text(*file.bytes);
    InputSource source;
    int line_number = 0;
    for (std::string line; std::getline(text, line);) {
        line_number++;
        if (line.starts_with('#'))
            continue;
        const std::optional<ScriptRun> parsed = parse_line(line);
        if (!parsed) {
            std::fprintf(stderr, "vt_simulator: %s:%d: not a count, actions or \"%s\" in \"%s\"\n", path.c_str(),
                         line_number, HIDDEN_WORD, line.c_str());
            return std::nullopt;
        }
        source.script_.push_back(*parsed);
    }
    return source;
}

InputSource InputSource::random_player(unsigned seed)
{
    InputSource source;
    source.player_.emplace(seed);
    return source;
}

InputSource InputSource::autopilot(unsigned seed)
{
    InputSource source;
    source.autopilot_.emplace(seed);
    return source;
}

InputSource InputSource::idle()
{
    return InputSource{};
}

TickInput InputSource::next()
{
    if (autopilot_)
        return {autopilot_->next(), true};
    if (player_) {
        std::uniform_real_distribution<double> chance(0.0, 1.0);
        for (int action = 0; action < KEY_BINDING_COUNT; action++) {
            const bool held = (held_ >> action) & 1;
            if (chance(*player_) < (held ? habits[action].release : habits[action].press))
                held_ ^= 1u << action;
        }
        return {held_, true};
    }
    if (position_ == script_.size())
        return {};
    const ScriptRun& run = script_[position_];
    if (++ticks_into_run_ == run.count) {
        position_++;
        ticks_into_run_ = 0;
    }
    return run.tick;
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

void InputRecording::add(const TickInput& tick)
{
    if (!runs_.empty() && runs_.back().tick == tick)
        runs_.back().count++;
    else
        runs_.push_back({tick, 1});
}

bool InputRecording::save(const std::string& path) const
{
    std::ofstream file(path);
    file << "# " << header_ << '\n';
    for (const ScriptRun& run : runs_) {
        std::vector<std::string> words;
        if (run.count > 1)
            words.push_back(std::to_string(run.count));
        std::string initials;
        for (int action = 0; action < KEY_BINDING_COUNT; action++)
            if ((run.tick.held >> action) & 1)
                initials += action_names[action][0];
        if (!initials.empty())
            words.push_back(initials);
        if (!run.tick.shown)
            words.push_back(HIDDEN_SHORT);
        for (size_t i = 0; i < words.size(); i++)
            file << (i ? " " : "") << words[i];
        file << '\n';
    }
    return static_cast<bool>(file);
}
