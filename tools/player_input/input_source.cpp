#include "input_source.h"

#include "core/plain_file.h"
#include "core/player_state.h"

#include <allegro.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <string_view>
#include <utility>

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

// The largest script taken. It is read as a stream, a line at a time as
// its runs are played, and a line a character at a time, so whatever it
// holds (one line of words, millions of empty lines) it costs a few bytes
// of memory.
constexpr uint64_t MAX_SCRIPT_BYTES = 64u << 20;
// The start of a line a refusal quotes.
constexpr size_t QUOTED_LINE_CHARACTERS = 80;
// Longer than any name a word may be ("autofire").
constexpr size_t LONGEST_NAME = 8;

int action_named(std::string_view name)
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

// One word of a line as its characters come: enough of it to tell a name,
// and what it means as a count and as initials.
struct Word {
    std::string start;
    size_t length = 0;
    long count = 0;
    bool digits = true;
    bool initials = true;
    HeldActions held = 0;

    void add(char c)
    {
        if (start.size() <= LONGEST_NAME)
            start += c;
        length++;
        digits = digits && std::isdigit(static_cast<unsigned char>(c));
        if (digits)
            count = std::min(count * 10 + (c - '0'), LONGEST_RUN + 1);
        const int action = action_with_initial(c);
        initials = initials && action >= 0;
        if (action >= 0)
            held |= 1u << action;
    }
};

// A line's run, parsed as its words end.
struct LineParse {
    ScriptRun run{{}, 1};
    bool first_word = true;
    bool valid = true;

    void take(const Word& word)
    {
        const bool first = std::exchange(first_word, false);
        if (first && std::isdigit(static_cast<unsigned char>(word.start.front()))) {
            valid = valid && word.digits && word.count >= 1 && word.count <= LONGEST_RUN;
            run.count = static_cast<int>(word.count);
            return;
        }
        const std::string_view name = word.length <= LONGEST_NAME ? std::string_view(word.start) : "";
        if (name == HIDDEN_WORD || name == HIDDEN_SHORT) {
            run.tick.shown = false;
            return;
        }
        const int named = action_named(name);
        if (named >= 0)
            run.tick.held |= 1u << named;
        else if (word.initials)
            run.tick.held |= word.held;
        else
            valid = false;
    }
};

// What one line of the script gave.
enum class LineRead { RUN, COMMENT, REFUSED, END };

// Reads a line; a refused one leaves its start in `quoted`.
LineRead read_line(FILE* file, ScriptRun& run, std::string& quoted)
{
    int c = getc_unlocked(file);
    if (c == EOF)
        return LineRead::END;
    quoted.clear();
    const bool comment = c == '#';
    LineParse line;
    Word word;
    for (; c != EOF && c != '\n'; c = getc_unlocked(file)) {
        if (comment)
            continue;
        if (quoted.size() < QUOTED_LINE_CHARACTERS)
            quoted += static_cast<char>(c);
        if (!std::isspace(c)) {
            word.add(static_cast<char>(c));
            continue;
        }
        if (word.length > 0)
            line.take(word);
        word = Word{};
    }
    if (comment)
        return LineRead::COMMENT;
    if (word.length > 0)
        line.take(word);
    run = line.run;
    return line.valid ? LineRead::RUN : LineRead::REFUSED;
}

} // namespace

std::optional<InputSource> InputSource::from_file(const std::string& path)
{
    const PlainFileOpening opening = open_plain_file(path);
    std::string problem = opening.problem;
    if (opening.file && opening.size > MAX_SCRIPT_BYTES)
        problem = "it is larger than the " + std::to_string(MAX_SCRIPT_BYTES) + " bytes such a file may have";
    std::shared_ptr<FILE> script(opening.file, [](FILE* file) {
        if (file)
            std::fclose(file);
    });
    if (!problem.empty()) {
        std::fprintf(stderr, "vt_simulator: cannot read %s: %s\n", path.c_str(), problem.c_str());
        return std::nullopt;
    }
    // Every line is read once before the run, so a mistake is told before
    // a tick is played; the run then reads the script again.
    ScriptRun run;
    std::string quoted;
    int line_number = 0;
    for (LineRead read; (read = read_line(script.get(), run, quoted)) != LineRead::END;) {
        line_number++;
        if (read == LineRead::REFUSED) {
            std::fprintf(stderr, "vt_simulator: %s:%d: not a count, actions or \"%s\" in \"%s\"\n", path.c_str(),
                         line_number, HIDDEN_WORD, quoted.c_str());
            return std::nullopt;
        }
    }
    rewind(script.get());
    InputSource source;
    source.script_ = std::move(script);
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
    while (script_ && ticks_into_run_ == run_.count) {
        std::string quoted;
        LineRead read = LineRead::COMMENT;
        while (read == LineRead::COMMENT)
            read = read_line(script_.get(), run_, quoted);
        // A script changed since it was checked ends where it went wrong.
        if (read != LineRead::RUN)
            script_.reset();
        ticks_into_run_ = 0;
    }
    if (!script_)
        return {};
    ticks_into_run_++;
    return run_.tick;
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
