// The game's and the simulator's command lines as a user meets them: --help
// and --version answer on standard output with status 0, and a wrong
// argument is named in one line on standard error, with a pointer to --help
// and status 2.
#include "build_paths.h"
#include "subprocess.h"

#include "game/game_version.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One run of a program and what it must give back. A non-empty refusal selects the refusal check,
// and an empty one selects the answer check, so each case fills exactly one of output_start and
// refusal.
struct CommandLineCase {
    const char* program;
    std::vector<std::string> arguments;
    // The exit status expected. Every case below uses 0 for an answer and 2 for a refusal.
    int status;
    // Standard output starts with this; standard error is exactly the
    // refusal line (without the program's name) and the pointer to --help.
    std::string output_start;
    std::string refusal;
};

// Lets the test framework show a case as its program and quoted arguments, so empty or spaced
// arguments stay visible. For example, {"--replay", "a.vtr"} prints as the path followed by
// '--replay' 'a.vtr'.
void PrintTo(const CommandLineCase& command, std::ostream* out)
{
    *out << command.program;
    for (const std::string& argument : command.arguments)
        *out << " '" << argument << "'";
}

class CommandLine : public testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, AnswersOrRefusesAsTheConventionsAsk)
{
    const CommandLineCase& command = GetParam();
    // argv[0] is the full path, so the program sees the same name it would see when run from its
    // build folder.
    std::vector<std::string> argv{command.program};
    argv.insert(argv.end(), command.arguments.begin(), command.arguments.end());
    // No display: none of these may need one.
    const FinishedRun run = run_to_end(argv, {"DISPLAY="});
    // The part after the last '/'. With no '/' at all, rfind gives npos, and npos + 1 wraps to 0,
    // so the whole string is kept. For example, "out/vt_simulator" gives "vt_simulator".
    const std::string name = std::string(command.program).substr(std::string(command.program).rfind('/') + 1);

    // Standard error is attached to the failure, so a wrong status also shows what the program
    // complained about.
    EXPECT_EQ(run.status, command.status) << run.err;
    if (command.refusal.empty()) {
        // Only a prefix is compared, so "-h" passes as long as its usage starts "usage:
        // vorantine", whatever follows. If the output is shorter than the prefix, substr returns
        // all of it and the comparison fails.
        EXPECT_EQ(run.out.substr(0, command.output_start.size()), command.output_start) << run.out;
        EXPECT_EQ(run.err, "");
    } else {
        EXPECT_EQ(run.out, "");
        // Standard error must match exactly: the basename, the refusal, and the --help pointer,
        // each line ending in a newline. For a file named vorantine and "-x", it reads "vorantine:
        // unknown option '-x'\nTry 'vorantine --help' for more information.\n".
        EXPECT_EQ(run.err, name + ": " + command.refusal + "\nTry '" + name + " --help' for more information.\n");
    }
}

// The line ends in "\n" and is checked as a prefix, so the first output line must equal it exactly
// while further lines are not checked.
const std::string game_version_line = std::string("vorantine ") + game_version + "\n";
const std::string simulator_version_line = std::string("vt_simulator ") + game_version + "\n";

// Each refusal case breaks one rule. For example, with --replay already given a value, the next
// loose word "b.vtr" is the one named as unexpected.
INSTANTIATE_TEST_SUITE_P(
    Game, CommandLine,
    testing::Values(CommandLineCase{build_paths::game_executable, {"--help"}, 0, "usage: vorantine [--replay FILE]\n", ""},
                    CommandLineCase{build_paths::game_executable, {"-h"}, 0, "usage: vorantine", ""},
                    CommandLineCase{build_paths::game_executable, {"--version"}, 0, game_version_line, ""},
                    CommandLineCase{build_paths::game_executable, {"-v"}, 0, game_version_line, ""},
                    CommandLineCase{build_paths::game_executable, {"--play", "x"}, 2, "", "unknown option '--play'"},
                    CommandLineCase{build_paths::game_executable, {"-x"}, 2, "", "unknown option '-x'"},
                    CommandLineCase{build_paths::game_executable, {"--replay"}, 2, "", "option '--replay' needs a value"},
                    CommandLineCase{build_paths::game_executable, {"--help=all"}, 2, "", "option '--help' takes no value"},
                    CommandLineCase{build_paths::game_executable,
                                    {"last_game.vtr"},
                                    2,
                                    "",
                                    "unexpected argument 'last_game.vtr'"},
                    CommandLineCase{build_paths::game_executable,
                                    {"--replay", "a.vtr", "b.vtr"},
                                    2,
                                    "",
                                    "unexpected argument 'b.vtr'"},
                    CommandLineCase{build_paths::game_executable,
                                    {"--export-video", "a.vtr"},
                                    2,
                                    "",
                                    "option '--export-video' needs a replay and a video file"},
                    CommandLineCase{build_paths::game_executable,
                                    {"--export-video", "a.vtr", "a.webm", "--scale", "4"},
                                    2,
                                    "",
                                    "--scale '4' is not a whole number from 1 to 3"},
                    CommandLineCase{build_paths::game_executable, {"--scale", "2"}, 2, "", "--scale goes with --export-video"},
                    CommandLineCase{build_paths::game_executable,
                                    {"--replay", "a.vtr", "--export-video", "a.vtr", "a.webm"},
                                    2,
                                    "",
                                    "--replay and --export-video exclude each other"}));

// The range refusals name the bounds the simulator accepts, so "7" for --difficulty is reported
// against 0 to 2.
INSTANTIATE_TEST_SUITE_P(
    Simulator, CommandLine,
    testing::Values(
        CommandLineCase{build_paths::simulator, {"--help"}, 0, "usage: vt_simulator [--seed N]", ""},
        CommandLineCase{build_paths::simulator, {"--version"}, 0, simulator_version_line, ""},
        CommandLineCase{build_paths::simulator, {"-v"}, 0, simulator_version_line, ""},
        CommandLineCase{build_paths::simulator, {"--ticks", "abc"}, 2, "", "--ticks 'abc' is not a whole number from 0 to 100000000"},
        CommandLineCase{build_paths::simulator, {"--difficulty", "7"}, 2, "", "--difficulty '7' is not a whole number from 0 to 2"},
        CommandLineCase{build_paths::simulator, {"--stage", "3"}, 2, "", "--stage '3' is not a whole number from 1 to 2"},
        CommandLineCase{build_paths::simulator, {"--bogus"}, 2, "", "unknown option '--bogus'"},
        CommandLineCase{build_paths::simulator, {"--ticks"}, 2, "", "option '--ticks' needs a value"},
        CommandLineCase{build_paths::simulator, {"--invulnerable=1"}, 2, "", "option '--invulnerable' takes no value"},
        CommandLineCase{build_paths::simulator, {"--seed", "1", "extra"}, 2, "", "unexpected argument 'extra'"},
        CommandLineCase{build_paths::simulator, {"--dump-frame", "5"}, 2, "", "option '--dump-frame' needs a tick and a file"},
        CommandLineCase{build_paths::simulator,
                        {"--replay", "kept.vtr", "--ticks", "3"},
                        2,
                        "",
                        "--replay takes no other option: it plays the replay as it was recorded"}));

// The usage lists what --spawn takes, so the user need not look elsewhere.
TEST(SimulatorHelp, ListsTheNamesOfTheEnemiesItCanSpawn)
{
    // No environment is added, unlike the parameterised runs that clear DISPLAY.
    const FinishedRun run = run_to_end({build_paths::simulator, "--help"}, {});
    // The name is searched for anywhere in standard output, not in any particular line of the
    // usage.
    EXPECT_NE(run.out.find("pinwheel"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("boss_carrier"), std::string::npos) << run.out;
}

} // namespace
