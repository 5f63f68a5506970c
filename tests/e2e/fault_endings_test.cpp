// The game ended from outside: a signal on the press-space screen, in the
// menu and in play, the X server going away, another program destroying the
// window, and a signal the game was started with ignored. Each ends the
// game at once with its own status, never with an abort or a hang.
#include "game_screens.h"
#include "game_session.h"

#include "display/palette.h"
#include "frontend/menu_state.h"

#include <chrono>
#include <csignal>
#include <filesystem>

namespace {

using namespace std::chrono_literals;

// Each place is tried this often, the signals taking turns.
constexpr int TRIES = 10;
constexpr int QUIT_SIGNALS[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int SIGNAL_STATUS_BASE = 128;
// The game ends within this of the X server's end.
constexpr auto DISPLAY_LOSS_EXIT = 2s;

enum class Place { PRESS_SPACE, MENU, PLAY };

class FaultEnding : public GameSession {
protected:
    // Starts the game and goes on to `place`; true once it shows.
    bool reach(Place place)
    {
        if (place == Place::PLAY)
            return start_playing(1);
        start_game();
        if (!wait_for_screen(showing_press_space_screen))
            return false;
        if (place == Place::PRESS_SPACE)
            return true;
        PALETTE palette;
        compute_stage_palette(1, palette);
        return press_until("space", [&](const Screenshot& shot) {
            return showing_menu_on(shot, palette, MENU_START_GAME);
        });
    }

    void signals_end_the_game_at(Place place)
    {
        const std::filesystem::path replay = run_directory() / "last_game.vtr";
        for (int attempt = 0; attempt < TRIES; attempt++) {
            const int signal = QUIT_SIGNALS[attempt % std::size(QUIT_SIGNALS)];
            SCOPED_TRACE(testing::Message() << "try " << attempt << ", signal " << signal);
            std::filesystem::remove(replay);
            ASSERT_TRUE(reach(place));
            signal_game(signal);
            EXPECT_EQ(wait_for_game_exit(5s), SIGNAL_STATUS_BASE + signal);
            // The game in progress ends as Esc ends it: it is kept.
            if (place == Place::PLAY) {
                EXPECT_TRUE(std::filesystem::exists(replay));
            }
        }
    }

    void display_loss_ends_the_game_at(Place place)
    {
        for (int attempt = 0; attempt < TRIES; attempt++) {
            SCOPED_TRACE(testing::Message() << "try " << attempt);
            ASSERT_TRUE(reach(place));
            stop_display();
            EXPECT_EQ(wait_for_game_exit(DISPLAY_LOSS_EXIT), 1);
            start_display();
        }
    }
};

TEST_F(FaultEnding, ASignalLeavesThePressSpaceScreenWithItsStatus)
{
    signals_end_the_game_at(Place::PRESS_SPACE);
}

TEST_F(FaultEnding, ASignalLeavesTheMenuWithItsStatus)
{
    signals_end_the_game_at(Place::MENU);
}

TEST_F(FaultEnding, ASignalInPlayEndsTheGameKeepingItsReplayAndLeavesWithItsStatus)
{
    signals_end_the_game_at(Place::PLAY);
}

TEST_F(FaultEnding, TheXServerGoingAwayInTheMenuEndsTheGameWithStatusOne)
{
    display_loss_ends_the_game_at(Place::MENU);
}

TEST_F(FaultEnding, TheXServerGoingAwayInPlayEndsTheGameWithStatusOne)
{
    display_loss_ends_the_game_at(Place::PLAY);
}

TEST_F(FaultEnding, AWindowDestroyedByAnotherProgramEndsTheGameWithStatusOne)
{
    ASSERT_TRUE(reach(Place::MENU));
    const std::string window = game_window();
    ASSERT_FALSE(window.empty());
    destroy_game_window(window);
    EXPECT_EQ(wait_for_game_exit(5s), 1);
}

// A script's background job starts with SIGINT ignored; the game keeps it
// so, and keeps its window, rather than lose its window and stay.
TEST_F(FaultEnding, ASignalIgnoredAtStartStaysIgnored)
{
    start_program({"sh", "-c", "trap '' INT; exec ./vorantine"}, run_directory(), {});
    ASSERT_TRUE(wait_for_screen(showing_press_space_screen));
    signal_game(SIGINT);
    EXPECT_FALSE(wait_for_game_exit(1s).has_value());
    EXPECT_TRUE(wait_for_screen(showing_press_space_screen, 2s));
    signal_game(SIGTERM);
    EXPECT_EQ(wait_for_game_exit(5s), SIGNAL_STATUS_BASE + SIGTERM);
}

} // namespace
