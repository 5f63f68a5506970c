// The ship under the eight keys: steps, limits, banking, charging, autofire
// and the side swap.
#include "player/controls.h"

#include "core/player_state.h"
#include "game/settings.h"
#include "player/player_tick.h"
#include "projectiles/clouds.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>

namespace {

// Every test starts with bindings read from an empty config file, no key down, a default Player
// and no clouds; the key state is Allegro's global key array, which read_controls reads.
class Controls : public testing::Test {
protected:
    void SetUp() override
    {
        set_config_file("/dev/null");
        read_key_bindings();
        // Allegro declares key as volatile, so the cast is needed before memset can clear it.
        std::memset(const_cast<char*>(key), 0, KEY_MAX);
        player = Player{};
        clear_clouds();
    }
    void TearDown() override { std::memset(const_cast<char*>(key), 0, KEY_MAX); }

    // Releases every key before pressing the listed ones, so each call sets the whole key state
    // and hold({}) lets go of everything.
    static void hold(std::initializer_list<int> scancodes)
    {
        std::memset(const_cast<char*>(key), 0, KEY_MAX);
        for (int scancode : scancodes)
            key[scancode] = 1;
    }
    // One tick of the ship as the game loop runs it: timers, then controls.
    static void tick()
    {
        // player_tick runs before read_controls, so a timer a key sets in read_controls first
        // changes on the next call; in the swap test the 20 set by C falls 2 a tick over the next
        // five calls.
        player_tick();
        read_controls();
    }
};

// One movement case: a start position in thousandths of a pixel, the keys held, and the change one
// read_controls should make.
struct MoveCase {
    const char* name;
    std::initializer_list<int> keys;
    int x, y;
    int dx, dy;
};

// A straight step is 5000 and a diagonal one 3535 on each axis, 5000 over the square root of two,
// truncated. The cases put the limits at x 315000 on the right, y 468000 at the bottom (467000 +
// 1000) and y 20000 at the top (22000 - 2000); at x 10000 a left press gains nothing and up keeps
// its full 5000.
TEST_F(Controls, MovesByFivePixelsAndStopsAtTheEdges)
{
    const MoveCase cases[] = {
        {"right", {KEY_RIGHT}, 160000, 300000, 5000, 0},
        {"up", {KEY_UP}, 160000, 300000, 0, -5000},
        {"diagonal", {KEY_LEFT, KEY_DOWN}, 160000, 300000, -3535, 3535},
        {"left and right cancel", {KEY_LEFT, KEY_RIGHT}, 160000, 300000, 0, 0},
        {"up and down cancel", {KEY_UP, KEY_DOWN}, 160000, 300000, 0, 0},
        {"left edge frees the diagonal", {KEY_LEFT, KEY_UP}, 10000, 300000, 0, -5000},
        {"right edge clamps", {KEY_RIGHT}, 314999, 300000, 1, 0},
        {"at the right edge", {KEY_RIGHT}, 315000, 300000, 0, 0},
        {"bottom edge clamps", {KEY_DOWN}, 160000, 467000, 0, 1000},
        {"top edge clamps", {KEY_UP}, 160000, 22000, 0, -2000},
    };
    for (const MoveCase& c : cases) {
        player = Player{};
        player.x = c.x;
        player.y = c.y;
        hold(c.keys);
        read_controls();
        EXPECT_EQ(player.x - c.x, c.dx) << c.name;
        EXPECT_EQ(player.y - c.y, c.dy) << c.name;
    }
}

// Tilt gains 4 a tick while a direction is held, reaching 32 on the eighth tick and staying there.
// Released, it falls back 4 a tick and stops at 0; both keys together count as neither, so -32
// becomes -28.
TEST_F(Controls, BanksToThirtyTwoAndLevelsOut)
{
    hold({KEY_RIGHT});
    for (int i = 1; i <= 10; i++) {
        read_controls();
        EXPECT_EQ(player.tilt, std::min(4 * i, 32)) << "tick " << i;
    }
    hold({KEY_LEFT});
    read_controls();
    EXPECT_EQ(player.tilt, 24); // reversing turns back at twice the rate
    hold({});
    for (int expected : {20, 16, 12, 8, 4, 0, 0}) {
        read_controls();
        EXPECT_EQ(player.tilt, expected);
    }
    hold({KEY_LEFT});
    for (int i = 0; i < 10; i++)
        read_controls();
    EXPECT_EQ(player.tilt, -32);
    hold({KEY_LEFT, KEY_RIGHT});
    read_controls();
    EXPECT_EQ(player.tilt, -28);
}

// The first tick with X held moves the full 5000 and sets charge to 11; from the second the step
// is 2000 (7000 - 5000), and charge climbs 11 a tick until it stays at MAX_CHARGE.
TEST_F(Controls, ChargingSlowsTheShipFromTheSecondTick)
{
    hold({KEY_X, KEY_RIGHT});
    const int start = player.x;
    read_controls();
    EXPECT_EQ(player.x - start, 5000);
    EXPECT_EQ(player.charge, 11);
    read_controls();
    EXPECT_EQ(player.x - start, 7000);
    EXPECT_EQ(player.charge, 22);
    for (int i = 0; i < 100; i++)
        read_controls();
    EXPECT_EQ(player.charge, MAX_CHARGE);
}

// Held for 45 ticks, A flips autofire from its default on the first tick, then again 20 and 40
// ticks later; any other repeat would change the count of 3.
TEST_F(Controls, AutofireTogglesAtMostEveryTwentyTicks)
{
    hold({KEY_A});
    int toggles = 0;
    int last = player.autofire;
    for (int i = 0; i < 45; i++) {
        tick();
        toggles += player.autofire != last;
        last = player.autofire;
        if (i == 0) {
            EXPECT_EQ(player.autofire, 1);
        }
    }
    EXPECT_EQ(toggles, 3); // ticks 1, 21 and 41
}

TEST_F(Controls, KeysAreIgnoredDuringTheFlyInAndAfterTheLastShip)
{
    hold({KEY_RIGHT, KEY_X});
    player.entry_timer = 5;
    const int start_x = player.x;
    read_controls();
    player.entry_timer = 0;
    player.alive = 0;
    read_controls();
    EXPECT_EQ(player.x, start_x);
    EXPECT_EQ(player.charge, 0);
}

TEST_F(Controls, TheFlyInRisesFourPixelsATick)
{
    // 75 ticks at 4000 up take y from 700000 to 400000; the last 5 of the 80 ticks must neither
    // move the ship nor take entry_timer below 0.
    player.entry_timer = 75;
    player.y = 700000;
    for (int i = 0; i < 80; i++)
        player_tick();
    EXPECT_EQ(player.y, 400000);
    EXPECT_EQ(player.entry_timer, 0);
}

// C sets swap_timer to 20 and clears beam_hold; each tick() then takes 2, the side changes when it
// reaches 10 on the fifth tick, and both playfields get a ring and a burst cloud. Five more ticks
// bring it to 0, and one more leaves it at -2, where it stays with C released.
TEST_F(Controls, ASwapCrossesOverOnItsFifthTickAndTakesTen)
{
    player.side = 0;
    player.beam_hold = 7;
    hold({KEY_C});
    read_controls();
    EXPECT_EQ(player.swap_timer, 20);
    EXPECT_EQ(player.swap_target, 1);
    EXPECT_EQ(player.beam_hold, 0);
    hold({});
    for (int t = 1; t <= 4; t++)
        tick();
    EXPECT_EQ(player.side, 0);
    tick();
    EXPECT_EQ(player.side, 1);
    EXPECT_EQ(player.swap_timer, 10);
    for (int side : {0, 1}) {
        EXPECT_EQ(clouds[side][0].type, CL_RING);
        EXPECT_EQ(clouds[side][1].type, CL_BURST);
    }
    for (int t = 6; t <= 10; t++)
        tick();
    EXPECT_EQ(player.swap_timer, 0);
    tick();
    EXPECT_EQ(player.swap_timer, -2);
    tick();
    EXPECT_EQ(player.swap_timer, -2);
}

TEST_F(Controls, HoldingSwapChangesPlayfieldEveryTenTicks)
{
    // While C is held a new swap follows each finished one: the first crossing comes on the sixth
    // tick, then one every ten, so 40 ticks hold four.
    hold({KEY_C});
    int crossings = 0;
    int side = player.side;
    for (int i = 0; i < 40; i++) {
        tick();
        crossings += player.side != side;
        side = player.side;
    }
    EXPECT_EQ(crossings, 4);
}

TEST_F(Controls, NoChargeOrNewSwapDuringASwap)
{
    player.swap_timer = 12;
    hold({KEY_X, KEY_C, KEY_RIGHT});
    const int start = player.x;
    read_controls();
    EXPECT_EQ(player.charge, 0);
    EXPECT_EQ(player.swap_timer, 12);
    EXPECT_EQ(player.x - start, 5000); // the ship still moves
}

TEST_F(Controls, RedefinedKeysTakeEffect)
{
    bindings.key_right = KEY_L;
    hold({KEY_L});
    const int start = player.x;
    read_controls();
    EXPECT_EQ(player.x - start, 5000);
}

TEST_F(Controls, EscEndsTheProgramWithStatus301EvenWhenTheShipIsGone)
{
    player.alive = 0;
    hold({KEY_ESC});
    // The system passes on only the low 8 bits of the status: 301 reads as 45.
    EXPECT_EXIT(read_controls(), testing::ExitedWithCode(EXIT_STATUS_QUIT_GAME & 0xff), "");
}

} // namespace
