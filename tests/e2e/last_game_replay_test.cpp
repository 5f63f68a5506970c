// Every game played in the window is kept as last_game.vtr beside init.txt:
// the simulator checks every state checksum of it, and the game plays it
// again in the window at its own pace. A bad replay or a bad argument is
// refused with status 2 before a window opens.
#include "build_paths.h"
#include "game_screens.h"
#include "game_session.h"
#include "json_field.h"

#include "display/palette.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr double TICKS_PER_SECOND = 40.0;

// The last line of a run: "status N".
int status_of(const std::string& output)
{
    const size_t at = output.rfind("status ");
    return at == std::string::npos ? -1 : std::stoi(output.substr(at + 7));
}

// Play on stage 1.
bool showing_play(const Screenshot& shot)
{
    static PALETTE palette;
    static const bool computed = (compute_stage_palette(1, palette), true);
    return computed && showing_play(shot, palette);
}

class LastGameReplay : public GameSession {
protected:
    std::filesystem::path last_game() const { return run_directory() / "last_game.vtr"; }

    bool wait_for_last_game(std::chrono::milliseconds timeout)
    {
        const auto deadline = Clock::now() + timeout;
        while (Clock::now() < deadline) {
            if (std::filesystem::exists(last_game()))
                return true;
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }

    struct Watched {
        std::string output;
        double seconds;
    };
    // The kept game played again in the window, once the game that kept it
    // is gone: what it printed and how long it took.
    Watched watch_last_game()
    {
        signal_game(SIGTERM);
        wait_for_game_exit(5s);
        const auto started = Clock::now();
        std::string output = run_game_to_end({"--replay", "last_game.vtr"});
        return {std::move(output), std::chrono::duration<double>(Clock::now() - started).count()};
    }

    // The simulator's check of a replay: its JSON line and "status N".
    std::string check_with_simulator(const std::string& replay)
    {
        return run_and_capture({"sh", "-c", std::string("'") + build_paths::simulator + "' --replay '" + replay +
                                                "' 2>&1; echo \"status $?\""},
                               {});
    }
};

TEST_F(LastGameReplay, AGameLeftWithEscIsKeptChecksOutAndPlaysAgainInTheWindow)
{
    ASSERT_TRUE(start_playing());
    press("Left", 700);
    press("z", 600);
    press("Right+z", 500);
    press("x", 900);
    press("c", 100);
    press("Up+z", 400);
    press("Escape", 100);
    ASSERT_TRUE(wait_for_last_game(5s)) << "no " << last_game();

    const std::string checked = check_with_simulator(last_game().string());
    ASSERT_EQ(status_of(checked), 0) << checked;
    const int ticks = std::stoi(json_field(checked, "ticks"));
    EXPECT_GT(ticks, 100) << checked;
    EXPECT_EQ(json_field(checked, "ending"), "\"left\"") << checked;

    const Watched watched = watch_last_game();
    EXPECT_EQ(status_of(watched.output), 0) << watched.output;
    // At the game's pace, not as fast as it can.
    EXPECT_GT(watched.seconds, 0.9 * ticks / TICKS_PER_SECOND) << watched.output;
}

// The speed assist slows the clock alone: the kept game verifies as any
// game does, its ticks came at 70% of the full rate, and the viewer plays
// it at that pace.
TEST_F(LastGameReplay, AnAssistedGameRunsAtItsSpeedAndItsReplayVerifies)
{
    constexpr double ASSISTED_TICKS_PER_SECOND = 0.7 * TICKS_PER_SECOND;
    write_settings("GameSpeed = 70");
    ASSERT_TRUE(start_playing());
    const auto play_seen = Clock::now();
    press("Left", 4000);
    press("Right+z", 4000);
    press("Escape", 100);
    const double played = std::chrono::duration<double>(Clock::now() - play_seen).count();
    ASSERT_TRUE(wait_for_last_game(5s)) << "no " << last_game();

    const std::string checked = check_with_simulator(last_game().string());
    ASSERT_EQ(status_of(checked), 0) << checked;
    const int ticks = std::stoi(json_field(checked, "ticks"));
    EXPECT_NEAR(ticks / played, ASSISTED_TICKS_PER_SECOND, 0.1 * ASSISTED_TICKS_PER_SECOND)
        << ticks << " ticks in " << played << " s";

    const Watched watched = watch_last_game();
    EXPECT_EQ(status_of(watched.output), 0) << watched.output;
    EXPECT_GT(watched.seconds, 0.9 * ticks / ASSISTED_TICKS_PER_SECOND) << watched.output;
}

TEST_F(LastGameReplay, EscLeavesAReplayBeingWatched)
{
    const std::string replay = (run_directory() / "long.vtr").string();
    const std::string recorded = run_and_capture(
        {"sh", "-c", std::string("'") + build_paths::simulator + "' --seed 4 --random-input 2 --ticks 2400 --record-replay '" +
                         replay + "' >/dev/null; echo \"status $?\""},
        {});
    ASSERT_EQ(status_of(recorded), 0) << recorded;

    start_game({"--replay", replay});
    ASSERT_TRUE(wait_for_screen(showing_play, 20s));
    std::this_thread::sleep_for(1000ms);
    EXPECT_TRUE(game_running()) << "a minute's replay is still playing";
    press("Escape", 100);
    EXPECT_EQ(wait_for_game_exit(5s), 0);
}

// A replay refused at start is told in a box too, which a desktop that
// opened it from a file manager shows; an argument the game does not take
// comes from a terminal, and only it is told.
TEST_F(LastGameReplay, RefusesBadReplaysAndArgumentsBeforeAnyWindowOpens)
{
    std::ofstream(run_directory() / "damaged.vtr") << "VTRP\x01";
    const struct {
        std::vector<std::string> arguments;
        const char* message;
    } refusals[] = {
        {{"--replay", "damaged.vtr"}, "vorantine: cannot play the replay damaged.vtr: it ends early, in its header"},
        {{"--replay", "missing.vtr"}, "vorantine: cannot play the replay missing.vtr: it cannot be opened"},
        {{"--replay", "gfx"}, "vorantine: cannot play the replay gfx: "},
        {{"--replay"}, "vorantine: option '--replay' needs a value"},
        {{"--play", "x"}, "vorantine: unknown option '--play'"},
        {{"last_game.vtr"}, "vorantine: unexpected argument 'last_game.vtr'"},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.arguments.front());
        const std::string output = run_game_to_end(refusal.arguments);
        EXPECT_EQ(status_of(output), 2) << output;
        EXPECT_NE(output.find(refusal.message), std::string::npos) << output;
    }
    const std::string boxes = messages();
    for (const char* told : {"damaged.vtr\nit ends early, in its header", "missing.vtr\nit cannot be opened", "gfx\n"})
        EXPECT_NE(boxes.find(std::string("The game cannot play the replay\n") + told), std::string::npos) << boxes;
    EXPECT_EQ(message_titles(), "Vorantine Tandelmorix\nVorantine Tandelmorix\nVorantine Tandelmorix\n");
}

} // namespace
