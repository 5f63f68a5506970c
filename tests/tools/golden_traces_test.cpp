// Golden replays: recorded games, replayed through the simulator, must pass
// through the same states as when their traces were written. A change that
// moves a trace either is a fault or changes the game's course on purpose;
// then tools/rewrite_golden_traces.sh re-writes the traces and the commit
// says why.
#include "build_paths.h"
#include "subprocess.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const std::string golden_directory = build_paths::golden_dir;

struct GoldenRun {
    std::string name;
    std::string seed, stage, difficulty, ticks;
    // Who recorded the input and how often frames were shown: only for
    // recording it.
    std::string player, show_every;
    // "protected" when the ship could not be hit.
    std::string ship;
};

// Names the run in test names and messages.
void PrintTo(const GoldenRun& run, std::ostream* out)
{
    *out << run.name;
}

std::vector<GoldenRun> golden_runs()
{
    std::vector<GoldenRun> runs;
    std::ifstream list(golden_directory + "/runs.txt");
    for (std::string line; std::getline(list, line);) {
        if (line.empty() || line.starts_with('#'))
            continue;
        std::istringstream fields(line);
        GoldenRun run;
        fields >> run.name >> run.seed >> run.stage >> run.difficulty >> run.ticks >> run.player >> run.show_every >>
            run.ship;
        runs.push_back(run);
    }
    return runs;
}

std::vector<std::string> lines_of(const std::string& path)
{
    std::vector<std::string> lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

std::string tick_of(const std::string& trace_line)
{
    return trace_line.substr(0, trace_line.find(' '));
}

class GoldenTraces : public testing::TestWithParam<GoldenRun> {};

TEST_P(GoldenTraces, TheReplayFollowsItsTrace)
{
    const GoldenRun& run = GetParam();
    std::string trace_path = (std::filesystem::temp_directory_path() / "vt-trace-XXXXXX").string();
    close(mkstemp(trace_path.data()));
    std::vector<std::string> command{build_paths::simulator, "--seed", run.seed, "--stage", run.stage, "--difficulty",
                                     run.difficulty, "--ticks", run.ticks, "--input",
                                     golden_directory + "/" + run.name + ".input", "--trace", trace_path};
    if (run.ship == "protected")
        command.push_back("--invulnerable");
    run_and_capture(command, {});
    const std::vector<std::string> replayed = lines_of(trace_path);
    std::remove(trace_path.c_str());
    const std::vector<std::string> golden = lines_of(golden_directory + "/" + run.name + ".trace");
    ASSERT_FALSE(golden.empty()) << run.name << ".trace is missing";

    for (size_t i = 0; i < golden.size() && i < replayed.size(); i++)
        if (replayed[i] != golden[i])
            FAIL() << run.name << " first differs at tick " << tick_of(golden[i]) << ": \"" << replayed[i]
                   << "\" where its trace has \"" << golden[i] << "\""
                   << (i > 0 ? ", after tick " + tick_of(golden[i - 1]) + " matched" : std::string());
    EXPECT_EQ(replayed.size(), golden.size())
        << run.name << " ran on to a different end: its last line is \"" << (replayed.empty() ? "" : replayed.back())
        << "\" where its trace ends \"" << golden.back() << "\"";
}

INSTANTIATE_TEST_SUITE_P(Recorded, GoldenTraces, testing::ValuesIn(golden_runs()),
                         [](const testing::TestParamInfo<GoldenRun>& info) { return info.param.name; });

} // namespace
