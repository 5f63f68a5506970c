#include "game/command_line.h"

#include "game/game_version.h"

#include <getopt.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

std::string getopt_refusal(int answer, char* const argv[])
{
    // A long option is named as it was typed; a short one may sit inside a
    // group of letters, so it is named by its letter alone.
    const char* typed = argv[optind - 1];
    std::string name = std::strncmp(typed, "--", 2) == 0 ? std::string(typed, std::strcspn(typed, "="))
                                                         : std::string("-") + static_cast<char>(optopt);
    if (answer == ':')
        return "option '" + name + "' needs a value";
    // A known long option given a value it does not take keeps its own
    // letter in optopt; an unknown (or ambiguous) one leaves 0.
    if (optopt != 0 && name.size() > 2 && name[1] == '-')
        return "option '" + name + "' takes no value";
    return "unknown option '" + name + "'";
}

int refuse_arguments(const char* program, const std::string& problem)
{
    std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", program, problem.c_str(), program);
    return EXIT_USAGE;
}

void print_version(const char* program)
{
    std::printf("%s %s\n"
                "Copyright (c) 2026 The Vorantine Tandelmorix developers.\n"
                "MIT licence: you may use, copy, change and share it; it comes with no warranty.\n",
                program, game_version);
}

std::string option_refusal(const char* option, const char* value, const std::string& wanted)
{
    return std::string("--") + option + " '" + value + "' is not " + wanted;
}

std::string whole_number_range(int low, int high)
{
    return "a whole number from " + std::to_string(low) + " to " + std::to_string(high);
}

bool parse_whole_number(const char* text, int low, int high, int& out)
{
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < low || value > high)
        return false;
    out = static_cast<int>(value);
    return true;
}
