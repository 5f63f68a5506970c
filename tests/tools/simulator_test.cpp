// The headless simulator as its users run it: same arguments, same game;
// its frame dumps; its refusals.
#include "subprocess.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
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

// The most slots of an entity table that were in use at once, or -1.
int table_peak(const std::string& json, const std::string& table)
{
    std::smatch match;
    const std::regex pattern("\"" + table + "\": \\{\"live\": [0-9]+, \"peak\": ([0-9]+)");
    return std::regex_search(json, match, pattern) ? std::stoi(match[1].str()) : -1;
}

// A script that holds `actions` for `ticks` ticks.
std::string script_file(const std::string& actions, int ticks)
{
    char path[] = "/tmp/vt-input-XXXXXX";
    close(mkstemp(path));
    std::ofstream script(path);
    for (int tick = 0; tick < ticks; tick++)
        script << actions << "\n";
    return path;
}

// Pixels of a playfield region that are not empty space (colour 1 until
// the backdrops are drawn).
int drawn_pixels(BITMAP* frame, int left, int top, int right, int bottom)
{
    int count = 0;
    for (int y = top; y <= bottom; y++)
        for (int x = left; x <= right; x++)
            count += getpixel(frame, x, y) != 1;
    return count;
}

TEST(Simulator, TheShipShootsDownASpawnedEnemyForItsScore)
{
    const std::string fire = script_file("fire", 20);
    char picture[] = "/tmp/vt-frame-XXXXXX.bmp";
    close(mkstemps(picture, 4));
    // A dart 250 pixels above the ship; the twin shots meet it on tick 13.
    const std::string before = simulate({"--input", fire, "--ticks", "12", "--spawn", "dart,0,160,100"});
    const std::string after = simulate(
        {"--input", fire, "--ticks", "14", "--spawn", "dart,0,160,100", "--dump-frame", "14", picture});
    std::remove(fire.c_str());
    EXPECT_EQ(field(before, "score"), "0");
    EXPECT_EQ(field(after, "score"), "5");
    EXPECT_EQ(table_peak(after, "enemies"), 1);
    EXPECT_NE(after.find("\"enemies\": {\"live\": 0"), std::string::npos) << after;

    PALETTE palette;
    BITMAP* frame = load_bitmap(picture, palette);
    std::remove(picture);
    ASSERT_NE(frame, nullptr);
    // The explosion where the dart was, the next shots on their way up
    // above the ship, and nothing of either in the other playfield's same
    // place.
    EXPECT_GT(drawn_pixels(frame, 120, 90, 200, 170), 1000);
    EXPECT_GT(drawn_pixels(frame, 150, 260, 170, 300), 20);
    EXPECT_EQ(drawn_pixels(frame, 440, 90, 520, 110), 0);
    destroy_bitmap(frame);
}

TEST(Simulator, TheRandomPlayerFiresAndReleasesCharges)
{
    const std::string json = simulate(
        {"--seed", "3", "--random-input", "5", "--ticks", "2000", "--invulnerable", "--weapons", "2,3,3,2"});
    EXPECT_GT(table_peak(json, "player_bullets"), 5) << json;
    EXPECT_GT(table_peak(json, "seekers"), 0) << json;
}

TEST(Simulator, RefusesBadArguments)
{
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--difficulty", "3"}, {"--stage", "0"}, {"--ticks"}, {"--bogus"},
          {"--input", "/nonexistent/file"}, {"--input", "x", "--random-input", "1"}, {"--weapons", "4,0,0,0"},
          {"--weapons", "0,6,0,0"}, {"--weapons", "0,0,0"}, {"--weapons", "0,0,0,0,0"}, {"--weapons", "1,2,3,x"}})
        EXPECT_EQ(exit_status(arguments), 2) << arguments.front();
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
