// The headless simulator as its users run it: same arguments, same game;
// its frame dumps; its refusals.
#include "subprocess.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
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
    // Protected, so the game outlasts the run whatever the waves do.
    const std::vector<std::string> arguments{"--seed", "7", "--difficulty", "2", "--random-input", "3",
                                             "--ticks", "1500", "--show-every", "3", "--invulnerable"};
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

TEST(Simulator, RefusesUnknownActionsInAScript)
{
    char path[] = "/tmp/vt-input-XXXXXX";
    close(mkstemp(path));
    std::ofstream(path) << "left fire\njump\n";
    EXPECT_EQ(exit_status({"--input", path}), 2);
    std::remove(path);
}

std::string table_count(const std::string& json, const std::string& table, const std::string& count)
{
    std::smatch match;
    const std::regex pattern("\"" + table + "\": \\{\"live\": ([0-9]+), \"peak\": ([0-9]+)\\}");
    if (!std::regex_search(json, match, pattern))
        return {};
    return count == "live" ? match[1].str() : match[2].str();
}

TEST(Simulator, SpawnsAnEnemyByNameOrNumberOnItsTick)
{
    const std::string by_name = simulate({"--ticks", "60", "--spawn", "pinwheel,1,100,40,10"});
    const std::string by_number = simulate({"--ticks", "60", "--spawn", "3,1,100,40,10"});
    EXPECT_EQ(table_count(by_name, "enemies", "live"), "1") << by_name;
    EXPECT_EQ(field(by_name, "checksum"), field(by_number, "checksum"));
    EXPECT_NE(field(by_name, "checksum"), field(simulate({"--ticks", "60"}), "checksum"));

    EXPECT_EQ(table_count(simulate({"--ticks", "9", "--spawn", "dart,0,100,40,10"}), "enemies", "peak"), "0");
    EXPECT_EQ(table_count(simulate({"--ticks", "10", "--spawn", "dart,0,100,40,10"}), "enemies", "peak"), "1");
}

TEST(Simulator, ASpawnedDiversShotCostsAShip)
{
    // Straight above the ship, the diver fires at it on its 50th tick.
    const std::string json = simulate({"--ticks", "100", "--spawn", "diver,0,160,100"});
    EXPECT_EQ(field(json, "lives"), "1") << json;
    EXPECT_EQ(field(json, "score"), "0");
    EXPECT_EQ(field(simulate({"--ticks", "100", "--spawn", "diver,0,160,100", "--invulnerable"}), "lives"), "2");
}

// The colour at (x, y) of the frame dumped on tick 1.
int dumped_pixel(std::vector<std::string> arguments, int x, int y)
{
    char path[] = "/tmp/vt-frame-XXXXXX.bmp";
    close(mkstemps(path, 4));
    arguments.insert(arguments.end(), {"--ticks", "2", "--dump-frame", "1", path});
    simulate(arguments);
    PALETTE palette;
    BITMAP* frame = load_bitmap(path, palette);
    std::remove(path);
    if (!frame)
        return -1;
    const int colour = getpixel(frame, x, y);
    destroy_bitmap(frame);
    return colour;
}

TEST(Simulator, ASpawnedEnemyShowsInTheFrameDump)
{
    // The rotor's light grey disc, 20 pixels round its centre, in the right
    // playfield.
    EXPECT_EQ(dumped_pixel({"--spawn", "rotor,1,100,200"}, 320 + 100, 200 + 2), 14);
    EXPECT_NE(dumped_pixel({}, 320 + 100, 200 + 2), 14);
}

struct BossEntry {
    const char* name;
    const char* hp;
};

TEST(Simulator, BringsInEachBossByNameAndReportsItsHitPoints)
{
    // Normal difficulty; the position given is not used.
    const BossEntry bosses[] = {
        {"boss_carrier", "66000"}, {"boss_core", "162000"}, {"boss_orbit", "90000"}, {"boss_swap", "162000"}};
    for (const BossEntry& b : bosses) {
        const std::string json = simulate({"--ticks", "20", "--spawn", std::string(b.name) + ",1,10,10,5"});
        EXPECT_EQ(field(json, "boss_active"), "1") << json;
        EXPECT_EQ(field(json, "boss_hp"), b.hp) << b.name;
    }
    const std::string none = simulate({"--ticks", "20"});
    EXPECT_EQ(field(none, "boss_active"), "0") << none;
}

TEST(Simulator, BringsInOneBossAtATime)
{
    const std::string json =
        simulate({"--ticks", "20", "--spawn", "boss_carrier,0,0,0,5", "--spawn", "boss_swap,0,0,0,6"});
    EXPECT_EQ(field(json, "boss_hp"), "66000") << json;
    EXPECT_EQ(table_count(json, "enemies", "live"), "1");
}

// The frame of tick `tick` in the run with these arguments; the caller
// destroys it.
BITMAP* dumped_frame(std::vector<std::string> arguments, int tick)
{
    char path[] = "/tmp/vt-frame-XXXXXX.bmp";
    close(mkstemps(path, 4));
    arguments.insert(arguments.end(), {"--ticks", std::to_string(tick), "--dump-frame", std::to_string(tick), path});
    simulate(arguments);
    PALETTE palette;
    BITMAP* frame = load_bitmap(path, palette);
    std::remove(path);
    return frame;
}

TEST(Simulator, TheFrameDumpShowsTheCarrierAndItsHealthBar)
{
    // Sixty ticks in, the carrier stands at (160, 40) of its playfield; its
    // hull is drawn from the large enemy sheet's cell (915, 8, 149, 62) with
    // its top-left corner 74 pixels left of and 11 above its centre, the
    // sheet's outline colour 17 drawn as 1.
    BITMAP* frame = dumped_frame({"--spawn", "boss_carrier,0,0,0"}, 60);
    ASSERT_NE(frame, nullptr);
    PALETTE sheet_palette;
    BITMAP* sheet = load_bitmap("gfx//l_enemy.bmp", sheet_palette);
    ASSERT_NE(sheet, nullptr);
    double best_share = 0;
    for (int side = 0; side < 2; side++) {
        int opaque = 0;
        int shown = 0;
        for (int y = 0; y < 62; y++)
            for (int x = 0; x < 149; x++) {
                int index = getpixel(sheet, 915 + x, 8 + y);
                if (index == 0)
                    continue;
                if (index == 17)
                    index = 1;
                opaque++;
                shown += getpixel(frame, side * 320 + 160 - 74 + x, 40 - 11 + y) == index;
            }
        best_share = std::max(best_share, static_cast<double>(shown) / opaque);
    }
    EXPECT_GE(best_share, 0.7);
    // The health bar's frames round the top of the seam.
    EXPECT_EQ(getpixel(frame, 217, 12), 13);
    EXPECT_EQ(getpixel(frame, 423, 12), 13);
    EXPECT_EQ(getpixel(frame, 320, 6), 13);
    EXPECT_EQ(getpixel(frame, 216, 12), 1);
    destroy_bitmap(sheet);
    destroy_bitmap(frame);
}

TEST(Simulator, RefusesSpawnsItCannotPlace)
{
    for (const char* spawn : {"nosuch,0,10,10", "9,2,10,10", "9,0,10", "9,0,10,10,0", "7,0,10,10"})
        EXPECT_EQ(exit_status({"--spawn", spawn}), 2) << spawn;
}

} // namespace
