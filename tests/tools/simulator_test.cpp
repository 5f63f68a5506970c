// The headless simulator as its users run it: same arguments, same game;
// its frame dumps; its refusals; the replays the game keeps, played and
// checked.
#include "build_paths.h"
#include "json_field.h"
#include "subprocess.h"

#include "core/world.h"
#include "enemies/enemies.h"
#include "game/game_version.h"
#include "projectiles/clouds.h"
#include "projectiles/enemy_bullets.h"
#include "projectiles/pickups.h"
#include "projectiles/player_bullets.h"
#include "projectiles/seekers.h"
#include "replay/replay_file.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string simulate(const std::vector<std::string>& arguments)
{
    std::vector<std::string> argv{build_paths::simulator};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return run_and_capture(argv, {});
}

// A file in the scratch folder, removed when the test ends.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& contents = "")
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vt-simulator-XXXXXX").string();
        close(mkstemp(pattern.data()));
        path_ = pattern;
        std::ofstream(path_) << contents;
    }
    ~TemporaryFile() { std::remove(path_.c_str()); }
    const std::string& path() const { return path_; }
    std::string contents() const
    {
        std::ifstream file(path_);
        return {std::istreambuf_iterator<char>(file), {}};
    }

private:
    std::string path_;
};

int exit_status(const std::vector<std::string>& arguments)
{
    std::string command = build_paths::simulator;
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
    ASSERT_FALSE(json_field(first, "checksum").empty()) << first;
    EXPECT_EQ(json_field(first, "checksum"), json_field(second, "checksum"));
    EXPECT_EQ(json_field(first, "ticks"), "1500");
    EXPECT_EQ(json_field(first, "seed"), "7");
}

TEST(Simulator, ScriptedAndIdleInputReadTheSame)
{
    std::string path = (std::filesystem::temp_directory_path() / "vt-input-XXXXXX").string();
    close(mkstemp(path.data()));
    std::ofstream(path) << "\n\n\n";
    const std::string scripted = simulate({"--input", path, "--ticks", "50"});
    const std::string idle = simulate({"--ticks", "50"});
    std::remove(path.c_str());
    EXPECT_EQ(json_field(scripted, "checksum"), json_field(idle, "checksum"));
}

TEST(Simulator, ARecordedRunReplaysThroughTheSameStates)
{
    const std::vector<std::string> game{"--seed", "5", "--stage", "2", "--ticks", "400"};
    const TemporaryFile recording;
    const TemporaryFile recorded_trace;
    std::vector<std::string> record = game;
    record.insert(record.end(), {"--random-input", "9", "--show-every", "3", "--record-input", recording.path(),
                                 "--trace", recorded_trace.path()});
    const std::string recorded = simulate(record);

    const TemporaryFile replayed_trace;
    std::vector<std::string> replay = game;
    replay.insert(replay.end(), {"--input", recording.path(), "--trace", replayed_trace.path()});
    const std::string replayed = simulate(replay);

    ASSERT_FALSE(json_field(recorded, "checksum").empty()) << recorded;
    EXPECT_EQ(json_field(replayed, "checksum"), json_field(recorded, "checksum"));
    EXPECT_EQ(replayed_trace.contents(), recorded_trace.contents());
    EXPECT_NE(recording.contents().find(" h\n"), std::string::npos) << "hidden frames are recorded";
}

TEST(Simulator, TracesEveryFiftiethTickAndTheLast)
{
    const TemporaryFile trace;
    simulate({"--ticks", "120", "--trace", trace.path()});
    std::istringstream lines(trace.contents());
    std::vector<std::string> ticks;
    for (std::string tick, checksum; lines >> tick >> checksum;) {
        EXPECT_EQ(checksum.size(), 16u);
        ticks.push_back(tick);
    }
    EXPECT_EQ(ticks, (std::vector<std::string>{"50", "100", "120"}));
}

TEST(Simulator, ScriptsCountTicksAndSpellActionsEitherWay)
{
    const TemporaryFile counted("# comment\n3 ruf h\n2 l\n");
    const TemporaryFile spelled_out("right up fire hidden\nfire up right hidden\nright fire up hidden\nleft\nleft\n");
    const std::string counted_run = simulate({"--input", counted.path(), "--ticks", "60"});
    EXPECT_EQ(json_field(counted_run, "checksum"), json_field(simulate({"--input", spelled_out.path(), "--ticks", "60"}), "checksum"));
    EXPECT_NE(json_field(counted_run, "checksum"), json_field(simulate({"--ticks", "60"}), "checksum"));
}

TEST(Simulator, DumpsTheFrameOfTheChosenTick)
{
    std::string path = (std::filesystem::temp_directory_path() / "vt-frame-XXXXXX.bmp").string();
    close(mkstemps(path.data(), 4));
    simulate({"--ticks", "20", "--dump-frame", "10", path});
    PALETTE palette;
    BITMAP* frame = load_bitmap(path.c_str(), palette);
    std::remove(path.c_str());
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
    std::string path = (std::filesystem::temp_directory_path() / "vt-input-XXXXXX").string();
    close(mkstemp(path.data()));
    std::ofstream script(path);
    for (int tick = 0; tick < ticks; tick++)
        script << actions << "\n";
    return path;
}

// The frame a run dumps on its last tick; the caller destroys it.
BITMAP* dumped_frame(std::vector<std::string> arguments, int tick)
{
    std::string path = (std::filesystem::temp_directory_path() / "vt-frame-XXXXXX.bmp").string();
    close(mkstemps(path.data(), 4));
    const std::string last = std::to_string(tick);
    arguments.insert(arguments.end(), {"--ticks", last, "--dump-frame", last, path});
    simulate(arguments);
    PALETTE palette;
    BITMAP* frame = load_bitmap(path.c_str(), palette);
    std::remove(path.c_str());
    return frame;
}

// Pixels of a screen region where two frames differ.
int differing_pixels(BITMAP* a, BITMAP* b, int left, int top, int right, int bottom)
{
    int count = 0;
    for (int y = top; y <= bottom; y++)
        for (int x = left; x <= right; x++)
            count += getpixel(a, x, y) != getpixel(b, x, y);
    return count;
}

TEST(Simulator, TheShipShootsDownASpawnedEnemyForItsScore)
{
    const std::string fire = script_file("fire", 20);
    // A dart 250 pixels above the ship; the twin shots meet it on tick 13.
    // The first wave's darts are still far up at the top edge then.
    const std::vector<std::string> with_dart{"--input", fire, "--spawn", "dart,0,160,100"};
    const std::vector<std::string> without{"--input", fire};
    std::vector<std::string> before = with_dart;
    before.insert(before.end(), {"--ticks", "12"});
    EXPECT_EQ(json_field(simulate(before), "score"), "0");
    std::vector<std::string> after = with_dart;
    after.insert(after.end(), {"--ticks", "14"});
    EXPECT_EQ(json_field(simulate(after), "score"), "5");

    // The explosion where the dart was makes the difference between the two
    // frames; the ship and its shots look the same in both.
    BITMAP* exploded = dumped_frame(with_dart, 14);
    BITMAP* plain = dumped_frame(without, 14);
    std::remove(fire.c_str());
    ASSERT_NE(exploded, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_GT(differing_pixels(exploded, plain, 120, 90, 200, 170), 1000);
    EXPECT_EQ(differing_pixels(exploded, plain, 140, 300, 180, 400), 0);
    destroy_bitmap(exploded);
    destroy_bitmap(plain);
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
          {"--weapons", "0,6,0,0"}, {"--weapons", "0,0,0"}, {"--weapons", "0,0,0,0,0"}, {"--weapons", "1,2,3,x"},
          {"--stress"}, {"--stress", "-1"}, {"--stress", "x"}, {"--stress", "1.5"}})
        EXPECT_EQ(exit_status(arguments), 2) << arguments.front();
}

// Runs the simulator in `directory`; what it printed on each stream and its
// exit status.
using SimulatorRun = FinishedRun;

SimulatorRun run_in(const std::string& directory, const std::vector<std::string>& arguments)
{
    std::vector<std::string> argv{build_paths::simulator};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return run_to_end(argv, {}, directory);
}

TEST(Simulator, AFrameToDumpAfterTheLastTickIsAMistake)
{
    std::string path = (std::filesystem::temp_directory_path() / "vt-frame-XXXXXX.bmp").string();
    close(mkstemps(path.data(), 4));
    std::remove(path.c_str());
    const SimulatorRun run = run_in(".", {"--ticks", "20", "--dump-frame", "21", path});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("--dump-frame tick 21 is beyond the run of 20 ticks"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(Simulator, SaysOnStandardErrorWhyItCannotStart)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "vt-damaged-run-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path directory = pattern;
    std::filesystem::copy("gfx", directory / "gfx");
    std::ofstream(directory / "gfx" / "player.bmp", std::ios::trunc) << "not a picture";
    const SimulatorRun run = run_in(directory.string(), {"--ticks", "10"});
    std::filesystem::remove_all(directory);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("Failed to load in bitmap! (File not found?)  \ngfx/player.bmp\nit is not a BMP picture"),
              std::string::npos)
        << run.err;
}

TEST(Simulator, RefusesScriptLinesItCannotRead)
{
    for (const char* line : {"jump", "left fire jump", "rux", "0 left", "-3 fire", "2x fire"}) {
        const TemporaryFile script(std::string("left fire\n") + line + "\n");
        EXPECT_EQ(exit_status({"--input", script.path()}), 2) << line;
    }
}

// The peak memory of the simulator playing `script`, in kilobytes; 0 when
// it failed.
long peak_kilobytes_playing(const std::string& script)
{
    const pid_t child = fork();
    if (child == 0) {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDOUT_FILENO);
        dup2(nowhere, STDERR_FILENO);
        execl(build_paths::simulator, build_paths::simulator, "--input", script.c_str(), "--ticks", "20", nullptr);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? usage.ru_maxrss : 0;
}

// The largest script taken, as one line of words and as empty lines: it is
// read as a stream, never held whole.
TEST(SimulatorScripts, TheLargestScriptTakenCostsLittleMemory)
{
    constexpr size_t LARGEST_SCRIPT = 64u << 20;
    constexpr long MEMORY_KILOBYTES = 100 * 1000;
    // Written a piece at a time: the simulator starts as a copy of this
    // process, whose memory would count as its own.
    for (const std::string_view piece : {"f ", "\n"}) {
        SCOPED_TRACE(testing::Message() << "a script of \"" << piece << "\" over and over");
        const TemporaryFile script;
        {
            std::ofstream file(script.path());
            for (size_t written = 0; written + piece.size() <= LARGEST_SCRIPT; written += piece.size())
                file << piece;
        }
        const long peak = peak_kilobytes_playing(script.path());
        EXPECT_GT(peak, 0);
        EXPECT_LT(peak, MEMORY_KILOBYTES);
    }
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
    EXPECT_EQ(json_field(by_name, "checksum"), json_field(by_number, "checksum"));
    EXPECT_NE(json_field(by_name, "checksum"), json_field(simulate({"--ticks", "60"}), "checksum"));

    EXPECT_EQ(table_count(simulate({"--ticks", "9", "--spawn", "dart,0,100,40,10"}), "enemies", "peak"), "0");
    EXPECT_EQ(table_count(simulate({"--ticks", "10", "--spawn", "dart,0,100,40,10"}), "enemies", "peak"), "1");
}

TEST(Simulator, ASpawnedDiversShotCostsAShip)
{
    // Straight above the ship, the diver fires at it on its 50th tick.
    const std::string json = simulate({"--ticks", "100", "--spawn", "diver,0,160,100"});
    EXPECT_EQ(json_field(json, "lives"), "1") << json;
    EXPECT_EQ(json_field(json, "score"), "0");
    EXPECT_EQ(json_field(simulate({"--ticks", "100", "--spawn", "diver,0,160,100", "--invulnerable"}), "lives"), "2");
}

// The colour at (x, y) of the frame dumped on tick 1.
int dumped_pixel(std::vector<std::string> arguments, int x, int y)
{
    std::string path = (std::filesystem::temp_directory_path() / "vt-frame-XXXXXX.bmp").string();
    close(mkstemps(path.data(), 4));
    arguments.insert(arguments.end(), {"--ticks", "2", "--dump-frame", "1", path});
    simulate(arguments);
    PALETTE palette;
    BITMAP* frame = load_bitmap(path.c_str(), palette);
    std::remove(path.c_str());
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
        EXPECT_EQ(json_field(json, "boss_active"), "1") << json;
        EXPECT_EQ(json_field(json, "boss_hp"), b.hp) << b.name;
    }
    const std::string none = simulate({"--ticks", "20"});
    EXPECT_EQ(json_field(none, "boss_active"), "0") << none;
}

TEST(Simulator, BringsInOneBossAtATime)
{
    const std::string json =
        simulate({"--ticks", "20", "--spawn", "boss_carrier,0,0,0,5", "--spawn", "boss_swap,0,0,0,6"});
    EXPECT_EQ(json_field(json, "boss_hp"), "66000") << json;
    EXPECT_EQ(table_count(json, "enemies", "live"), "1");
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

struct BossFightRun {
    const char* boss;
    const char* stage;
    int hp;
    // Ticks before its hit points can be reached, and after they are gone
    // until it has gone.
    int entry, death;
    // What the summary shows once it has gone.
    const char* outcome;
};

int twin_cannon_ticks(int hp)
{
    // Two shots of 100 every 8 ticks; a boss survives a hit that leaves
    // exactly nothing.
    return 8 * (hp / 200 + 1);
}

TEST(Simulator, TheAutopilotDestroysEachBossWithTheShipsOwnWeapons)
{
    // Invulnerable, the autopilot fires all the time from under the boss,
    // but it also dodges, swaps and charges: it is allowed twice what the
    // twin cannon alone, never missing, would need (normal difficulty).
    // The core boss's death moves the game to stage 2; the swap boss's wins
    // it.
    const BossFightRun runs[] = {
        {"boss_carrier", "1", 66000, 40, 0, "\"stage_reached\": 1"},
        {"boss_core", "1", 162000, 40, 70, "\"stage_reached\": 2"},
        {"boss_orbit", "2", 90000, 40, 0, "\"stage_reached\": 2"},
        {"boss_swap", "2", 162000, 0, 0, "\"won\": true"},
    };
    for (const BossFightRun& r : runs) {
        SCOPED_TRACE(r.boss);
        const int limit = 2 * (r.entry + twin_cannon_ticks(r.hp) + r.death);
        const std::string json =
            simulate({"--stage", r.stage, "--ticks", std::to_string(limit), "--invulnerable", "--autopilot", "3",
                      "--show-every", "50", "--spawn", std::string(r.boss) + ",0,0,0"});
        ASSERT_FALSE(json_field(json, "bosses_destroyed").empty()) << json;
        EXPECT_GE(std::stoi(json_field(json, "bosses_destroyed")), 1) << json;
        EXPECT_NE(json.find(r.outcome), std::string::npos) << json;
    }
}

struct PracticeRun {
    const char* name;
    const char* stage;
    const char* hp;
    int most_ticks;
};

// A practice game starts at its boss, in the boss's stage, and ends with
// the fall of that boss alone: won, no other boss, no stage after it. Its
// replay is marked as practice and plays through every checksum.
TEST(Simulator, APracticeGameFightsItsBossAtOnceAndEndsOnItsFall)
{
    // Normal difficulty; the protected autopilot with the practice weapons
    // is well inside twice what the unarmed twin cannon would need, plus
    // the closing message.
    const PracticeRun runs[] = {
        {"carrier", "1", "66000", 2 * twin_cannon_ticks(66000) + 400},
        {"core", "1", "162000", 2 * twin_cannon_ticks(162000) + 400},
        {"orbit", "2", "90000", 2 * twin_cannon_ticks(90000) + 400},
        {"SWAP", "2", "162000", 2 * twin_cannon_ticks(162000) + 400},
    };
    for (const PracticeRun& r : runs) {
        SCOPED_TRACE(r.name);
        const std::string first = simulate({"--practice", r.name, "--stage", "1", "--ticks", "1"});
        EXPECT_EQ(json_field(first, "boss_active"), "1") << first;
        EXPECT_EQ(json_field(first, "boss_hp"), r.hp) << first;
        EXPECT_EQ(json_field(first, "stage"), r.stage) << first;

        const TemporaryFile replay;
        const SimulatorRun fight =
            run_in(".", {"--practice", r.name, "--ticks", std::to_string(r.most_ticks), "--invulnerable",
                         "--autopilot", "3", "--show-every", "50", "--record-replay", replay.path()});
        ASSERT_EQ(fight.status, 0) << fight.err;
        EXPECT_EQ(json_field(fight.out, "won"), "true") << fight.out;
        EXPECT_EQ(json_field(fight.out, "bosses_destroyed"), "1") << fight.out;
        EXPECT_EQ(json_field(fight.out, "stage_reached"), r.stage) << fight.out;

        const SimulatorRun played = run_in(".", {"--replay", replay.path()});
        EXPECT_EQ(played.status, 0) << played.err;
        EXPECT_EQ(json_field(played.out, "ending"), "\"won\"") << played.out;
        EXPECT_EQ(json_field(played.out, "ticks"), json_field(fight.out, "ticks"));
        std::string upper = r.name;
        std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
        EXPECT_EQ(json_field(played.out, "practice"), "\"" + upper + "\"") << played.out;
    }
}

TEST(Simulator, RefusesAPracticeBossItDoesNotKnow)
{
    for (const char* name : {"", "boss_carrier", "carriers", "off"})
        EXPECT_EQ(exit_status({"--practice", name}), 2) << name;
}

TEST(Simulator, RefusesSpawnsItCannotPlace)
{
    for (const char* spawn : {"nosuch,0,10,10", "9,2,10,10", "9,0,10", "9,0,10,10,0", "7,0,10,10"})
        EXPECT_EQ(exit_status({"--spawn", spawn}), 2) << spawn;
}

struct AutopilotCase {
    const char* stage;
    const char* difficulty;
    // Every boss from the stage on, and the ticks a protected game takes at
    // most: about twelve minutes of play from stage 1, eight from stage 2.
    const char* bosses;
    int most_ticks;
};

TEST(Simulator, TheProtectedAutopilotPlaysToTheEndOfTheGameOnEveryDifficulty)
{
    const AutopilotCase cases[] = {
        {"1", "0", "4", 30000}, {"1", "1", "4", 30000}, {"1", "2", "4", 30000},
        {"2", "0", "2", 20000}, {"2", "1", "2", 20000}, {"2", "2", "2", 20000},
    };
    for (const AutopilotCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << ", difficulty " << c.difficulty);
        const std::string json = simulate({"--stage", c.stage, "--difficulty", c.difficulty, "--autopilot", "7",
                                           "--invulnerable", "--show-every", "4", "--ticks",
                                           std::to_string(c.most_ticks)});
        EXPECT_EQ(json_field(json, "won"), "true") << json;
        EXPECT_EQ(json_field(json, "stage_reached"), "2");
        EXPECT_EQ(json_field(json, "bosses_destroyed"), c.bosses);
        EXPECT_LT(std::stoi(json_field(json, "ticks")), c.most_ticks);
    }
}

// A replay as the game keeps its games: written by the game's own recorder
// from a simulated run, played back headless through the same states.
TEST(SimulatorReplays, AKeptRunPlaysBackThroughEveryChecksumAndKeepingItChangesNothing)
{
    const std::vector<std::string> game{"--seed", "3", "--random-input", "4", "--show-every", "3", "--ticks", "3000"};
    const TemporaryFile replay;
    const TemporaryFile kept_trace;
    std::vector<std::string> keep = game;
    keep.insert(keep.end(), {"--record-replay", replay.path(), "--trace", kept_trace.path()});
    const SimulatorRun kept = run_in(".", keep);
    ASSERT_EQ(kept.status, 0) << kept.err;

    const TemporaryFile plain_trace;
    std::vector<std::string> plain = game;
    plain.insert(plain.end(), {"--trace", plain_trace.path()});
    EXPECT_EQ(json_field(simulate(plain), "checksum"), json_field(kept.out, "checksum"));
    EXPECT_EQ(plain_trace.contents(), kept_trace.contents());

    const SimulatorRun played = run_in(".", {"--replay", replay.path()});
    EXPECT_EQ(played.status, 0) << played.err;
    EXPECT_EQ(json_field(played.out, "ticks"), json_field(kept.out, "ticks"));
    EXPECT_EQ(json_field(played.out, "score"), json_field(kept.out, "score"));
    EXPECT_EQ(json_field(played.out, "ending"), "\"game_over\"") << played.out;
    EXPECT_GT(std::stoi(json_field(played.out, "checksums_matched")), 20);

    // The ending told is the one played, whatever the file's byte says.
    ReplayReading reading = decode_replay(replay.contents(), game_version);
    ASSERT_TRUE(reading.replay) << reading.problem;
    reading.replay->ending = GameEnding::WON;
    const TemporaryFile claims_won(encode_replay(*reading.replay));
    const SimulatorRun replayed = run_in(".", {"--replay", claims_won.path()});
    EXPECT_EQ(replayed.status, 0) << replayed.err;
    EXPECT_EQ(json_field(replayed.out, "ending"), "\"game_over\"") << replayed.out;
}

// A run's weapons, protection and spawns are kept with it: the replay plays
// the same fight, and the same input without them leaves it at once. The
// spawns are given out of tick order, as a command line may give them.
TEST(SimulatorReplays, AScenarioIsKeptWithItsRunAndPlaysAgain)
{
    const std::vector<std::string> scenario{"--seed",   "5",       "--random-input", "3",
                                            "--ticks",  "600",     "--weapons",      "2,5,1,4",
                                            "--invulnerable",      "--spawn",        "pod,1,100,-20,40",
                                            "--spawn",  "boss_carrier,0,0,0,30"};
    const TemporaryFile replay;
    std::vector<std::string> keep = scenario;
    keep.insert(keep.end(), {"--record-replay", replay.path()});
    const SimulatorRun kept = run_in(".", keep);
    ASSERT_EQ(kept.status, 0) << kept.err;
    EXPECT_EQ(json_field(simulate(scenario), "checksum"), json_field(kept.out, "checksum"));
    EXPECT_EQ(json_field(kept.out, "boss_active"), "1");

    const SimulatorRun played = run_in(".", {"--replay", replay.path()});
    EXPECT_EQ(played.status, 0) << played.err;
    EXPECT_EQ(json_field(played.out, "ticks"), "600");
    EXPECT_EQ(json_field(played.out, "score"), json_field(kept.out, "score"));

    ReplayReading reading = decode_replay(replay.contents(), game_version);
    ASSERT_TRUE(reading.replay) << reading.problem;
    reading.replay->start.scenario = Scenario{};
    const TemporaryFile bare(encode_replay(*reading.replay));
    const SimulatorRun bare_played = run_in(".", {"--replay", bare.path()});
    EXPECT_EQ(bare_played.status, 1);
    EXPECT_NE(bare_played.err.find("the state after tick 50 differs"), std::string::npos) << bare_played.err;
}

TEST(SimulatorReplays, NamesTheFirstTickThatDiffersFromTheRecording)
{
    const TemporaryFile replay;
    ASSERT_EQ(run_in(".", {"--seed", "8", "--random-input", "1", "--ticks", "400", "--record-replay", replay.path()})
                  .status,
              0);
    ReplayReading reading = decode_replay(replay.contents(), game_version);
    ASSERT_TRUE(reading.replay) << reading.problem;
    reading.replay->checksums[2] ^= 0x8000;
    std::ofstream(replay.path(), std::ios::trunc | std::ios::binary) << encode_replay(*reading.replay);

    const SimulatorRun played = run_in(".", {"--replay", replay.path()});
    EXPECT_EQ(played.status, 1);
    EXPECT_EQ(played.out, "");
    EXPECT_NE(played.err.find("does not play its game: the state after tick 100 differs"), std::string::npos)
        << played.err;
}

TEST(SimulatorReplays, RefusesBadReplaysAndMixedArguments)
{
    const TemporaryFile replay;
    ASSERT_EQ(run_in(".", {"--ticks", "120", "--record-replay", replay.path()}).status, 0);
    ReplayReading reading = decode_replay(replay.contents(), game_version);
    ASSERT_TRUE(reading.replay) << reading.problem;
    reading.replay->start.game_version = "0.1 build 000000000000";
    const TemporaryFile foreign(encode_replay(*reading.replay));
    const TemporaryFile cut(replay.contents().substr(0, 60));
    const TemporaryFile text("1 left fire\n");
    const struct {
        std::string path;
        const char* problem;
    } bad_replays[] = {
        {foreign.path(), "it was recorded by version \"0.1 build 000000000000\""},
        {cut.path(), "it ends early"},
        {text.path(), "it is not a replay of this game"},
        {"/nonexistent/last_game.vtr", "it cannot be opened"},
    };
    for (const auto& bad : bad_replays) {
        const SimulatorRun run = run_in(".", {"--replay", bad.path});
        EXPECT_EQ(run.status, 2) << bad.path;
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("cannot play the replay " + bad.path + ": " + bad.problem), std::string::npos)
            << run.err;
    }
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--replay", replay.path(), "--ticks", "10"}, {"--seed", "1", "--replay", replay.path()},
          {"--replay"}, {"--record-replay", replay.path(), "--stress", "1"}})
        EXPECT_EQ(exit_status(arguments), 2) << arguments.front() << " " << arguments.back();
}

} // namespace

namespace {

int live_count(const std::string& json, const std::string& table)
{
    std::smatch match;
    const std::regex pattern("\"" + table + "\": \\{\"live\": ([0-9]+)");
    return std::regex_search(json, match, pattern) ? std::stoi(match[1].str()) : -1;
}

} // namespace

TEST(Simulator, StressKeepsEveryFilledTableFullOnBothSides)
{
    const std::string json = simulate({"--seed", "5", "--stress", "11", "--ticks", "120"});
    ASSERT_EQ(json_field(json, "ticks"), "120") << json;
    EXPECT_EQ(json_field(json, "alive"), "1") << "the ship is protected under load";
    const struct {
        const char* table;
        int slots;
    } filled[] = {
        {"clouds", CLOUD_SLOTS},     {"enemies", ENEMY_SLOTS}, {"enemy_bullets", ENEMY_BULLET_SLOTS},
        {"player_bullets", PLAYER_BULLET_SLOTS}, {"seekers", SEEKER_SLOTS}, {"pickups", PICKUP_SLOTS},
    };
    for (const auto& table : filled)
        EXPECT_EQ(live_count(json, table.table), SIDE_COUNT * table.slots) << table.table << " in " << json;
}
