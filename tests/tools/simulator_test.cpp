// The headless simulator as its users run it: same arguments, same game;
// its frame dumps; its refusals.
#include "subprocess.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

std::string simulate(const std::vector<std::string>& arguments)
{
    std::vector<std::string> argv{VT_SIMULATOR};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return run_and_capture(argv, {});
}

std::string field(const std::string& json, const std::string& name)
{
    std::smatch match;
    const std::regex pattern("\"" + name + "\": (\"[^\"]*\"|[-0-9]+)");
    return std::regex_search(json, match, pattern) ? match[1].str() : std::string();
}

int exit_status(const std::vector<std::string>& arguments)
{
    std::string command = VT_SIMULATOR;
    for (const std::string& argument : arguments)
        command += " '" + argument + "'";
    const std::string output = run_and_capture({"sh", "-c", command + " >/dev/null 2>&1; echo $?"}, {});
    return std::stoi(output);
}

TEST(Simulator, TheSameArgumentsGiveTheSameChecksum)
{
    const std::vector<std::string> arguments{"--seed", "7", "--difficulty", "2", "--random-input", "3",
                                             "--ticks", "1500", "--show-every", "3"};
    const std::string first = simulate(arguments);
    const std::string second = simulate(arguments);
    ASSERT_FALSE(field(first, "checksum").empty()) << first;
    EXPECT_EQ(field(first, "checksum"), field(second, "checksum"));
    EXPECT_EQ(field(first, "ticks"), "1500");
    EXPECT_EQ(field(first, "seed"), "7");
}

TEST(Simulator, ScriptedAndIdleInputReadTheSame)
{
    char path[] = "/tmp/vt-input-XXXXXX";
    close(mkstemp(path));
    std::ofstream(path) << "\n\n\n";
    const std::string scripted = simulate({"--input", path, "--ticks", "50"});
    const std::string idle = simulate({"--ticks", "50"});
    std::remove(path);
    EXPECT_EQ(field(scripted, "checksum"), field(idle, "checksum"));
}

TEST(Simulator, DumpsTheFrameOfTheChosenTick)
{
    char path[] = "/tmp/vt-frame-XXXXXX.bmp";
    close(mkstemps(path, 4));
    simulate({"--ticks", "20", "--dump-frame", "10", path});
    PALETTE palette;
    BITMAP* frame = load_bitmap(path, palette);
    std::remove(path);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->w, 640);
    EXPECT_EQ(frame->h, 480);
    // The stage-1 palette: index 17 is near white.
    EXPECT_EQ(palette[17].r, 55);
    destroy_bitmap(frame);
}

TEST(Simulator, RefusesBadArguments)
{
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--difficulty", "3"}, {"--stage", "0"}, {"--ticks"}, {"--bogus"},
          {"--input", "/nonexistent/file"}, {"--input", "x", "--random-input", "1"}})
        EXPECT_EQ(exit_status(arguments), 2) << arguments.front();
}

// Runs the simulator through the shell; what it printed on each stream and
// its exit status.
struct SimulatorRun {
    std::string out, err;
    int status;
};

SimulatorRun run_in(const std::string& directory, const std::vector<std::string>& arguments)
{
    char err_path[] = "/tmp/vt-stderr-XXXXXX";
    close(mkstemp(err_path));
    std::string command = "cd '" + directory + "' && " + VT_SIMULATOR;
    for (const std::string& argument : arguments)
        command += " '" + argument + "'";
    command += std::string(" 2>") + err_path + "; echo \"status $?\"";
    const std::string out = run_and_capture({"sh", "-c", command}, {});
    std::ifstream err_file(err_path);
    std::stringstream err;
    err << err_file.rdbuf();
    std::remove(err_path);
    const size_t status_at = out.rfind("status ");
    return {out.substr(0, status_at), err.str(), std::stoi(out.substr(status_at + 7))};
}

TEST(Simulator, AFrameToDumpAfterTheLastTickIsAMistake)
{
    char path[] = "/tmp/vt-frame-XXXXXX.bmp";
    close(mkstemps(path, 4));
    std::remove(path);
    const SimulatorRun run = run_in(".", {"--ticks", "20", "--dump-frame", "21", path});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("--dump-frame tick 21 is beyond the run of 20 ticks"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(Simulator, SaysOnStandardErrorWhyItCannotStart)
{
    char pattern[] = "/tmp/vt-damaged-run-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::filesystem::path directory = pattern;
    std::filesystem::copy("gfx", directory / "gfx");
    std::ofstream(directory / "gfx" / "player.bmp", std::ios::trunc) << "not a picture";
    const SimulatorRun run = run_in(directory.string(), {"--ticks", "10"});
    std::filesystem::remove_all(directory);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("Failed to load in bitmap! (File not found?)  \ngfx//player.bmp\nit is not a BMP picture"),
              std::string::npos)
        << run.err;
}

TEST(Simulator, RefusesUnknownActionsInAScript)
{
    char path[] = "/tmp/vt-input-XXXXXX";
    close(mkstemp(path));
    std::ofstream(path) << "left fire\njump\n";
    EXPECT_EQ(exit_status({"--input", path}), 2);
    std::remove(path);
}

} // namespace
