// Around the game rather than in it: the window's size, the pad standing in
// for keys, and the pause, none of which may touch the game's course.
#include "held_keys_fixture.h"

#include "core/random.h"
#include "desktop/desktop_controls.h"
#include "desktop/gamepad.h"
#include "game/pause.h"
#include "desktop/window_events.h"
#include "display/window_mode.h"
#include "display_fixture.h"
#include "frontend/menu_input.h"
#include "frontend/menu_state.h"
#include "game/settings.h"
#include "player/control_source.h"
#include "replay/replay_viewer_keys.h"
#include "sprite_test_support.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

TEST(WindowScale, TheSettingOrTheLargestFactorThatFitsTheDesktopWithItsFrame)
{
    struct Case {
        int setting;
        int width, height;
        int scale;
    };
    const Case cases[] = {
        {AUTOMATIC_SCALE, 1920, 1080, 2}, // 1280x960 leaves room for the title bar and a panel
        {AUTOMATIC_SCALE, 3840, 2160, 4},
        {AUTOMATIC_SCALE, 2560, 1440, 2}, // 3x is 1440 high: no room for the frame
        {AUTOMATIC_SCALE, 1366, 768, 1},
        {AUTOMATIC_SCALE, 640, 480, 1},   // never below 1
        {AUTOMATIC_SCALE, 0, 0, 1},
        {2, 1920, 1080, 2},               // a fixed factor that fits is taken as it is
        {1, 3840, 2160, 1},
        {3, 1920, 1080, 2},               // one that does not is lowered to the largest that fits
        {LARGEST_FIXED_SCALE, 640, 480, 1},
        {LARGEST_FIXED_SCALE, 0, 0, LARGEST_FIXED_SCALE}, // no desktop size known
        {LARGEST_FIXED_SCALE + 1, 1920, 1080, 2}, // out of range: automatic
        {-1, 1920, 1080, 2},
    };
    // The message names the setting and desktop size of a failing case.
    for (const Case& c : cases)
        EXPECT_EQ(window_scale(c.setting, c.width, c.height), c.scale)
            << c.setting << " on " << c.width << "x" << c.height;
}

TEST(WindowScale, FullScreenFillsTheHeightOrTheWidthWithoutAFrame)
{
    // Every expected value equals the smaller of width / 640 and height / 480 rounded down, but
    // never below 1: 2560 x 1440 gives min(4, 3) = 3, 800 x 400 still gives 1.
    EXPECT_EQ(full_screen_scale(1920, 1080), 2);
    EXPECT_EQ(full_screen_scale(2560, 1440), 3);
    EXPECT_EQ(full_screen_scale(3840, 2160), 4);
    EXPECT_EQ(full_screen_scale(1280, 1024), 2);
    EXPECT_EQ(full_screen_scale(1024, 768), 1);
    EXPECT_EQ(full_screen_scale(800, 400), 1);
}

TEST(WindowScale, AnEnlargedPictureRepeatsEveryPixelScaleTimesEachWay)
{
    fresh_display();
    // Colours at both corners and an inner point, drawn through the whole-screen view since the
    // frame buffer is clipped to the left side.
    putpixel(display_whole, 0, 0, 17);
    putpixel(display_whole, 639, 479, 33);
    putpixel(display_whole, 321, 7, 50);
    for (int scale : {2, 3}) {
        BITMAP* big = create_bitmap_ex(8, SCREEN_WIDTH * scale, SCREEN_HEIGHT * scale);
        enlarge_picture(frame_buffer, big);
        for (int d = 0; d < scale; d++) {
            // One pixel per row along a diagonal of each block; at scale 3, pixel (0,0) covers
            // 0..2 each way and (0,2), (1,1), (2,0) are checked.
            EXPECT_EQ(getpixel(big, d, scale - 1 - d), 17) << scale;
            EXPECT_EQ(getpixel(big, 639 * scale + d, 479 * scale + scale - 1), 33) << scale;
            EXPECT_EQ(getpixel(big, 321 * scale + d, 7 * scale + d), 50) << scale;
        }
        // (scale, 0) is the block of pixel (1,0) and (320 * scale + scale - 1, 7 * scale) the
        // block of pixel (320,7), both never set, so a colour spilling past its block shows as
        // nonzero.
        EXPECT_EQ(getpixel(big, scale, 0), 0) << scale;
        EXPECT_EQ(getpixel(big, 320 * scale + scale - 1, 7 * scale), 0) << scale;
        destroy_bitmap(big);
    }
}

// A pad in the library's joystick state, as its driver would leave it:
// the left stick, the triggers' stick resting at one end, the d-pad last.
class Pad : public HeldKeys {
protected:
    void SetUp() override
    {
        HeldKeys::SetUp();
        // The bindings are saved for TearDown, and the empty /dev/null configuration makes both
        // reads take their defaults.
        saved_bindings_ = bindings;
        set_config_file("/dev/null");
        read_key_bindings();
        read_pad_buttons();
        // Three sticks of two axes and ten buttons; stick 1, the triggers, rests at -128, so a
        // resting trigger must not count as held.
        std::memset(&joy[0], 0, sizeof joy[0]);
        num_joysticks = 1;
        joy[0].num_sticks = 3;
        joy[0].num_buttons = 10;
        for (JOYSTICK_STICK_INFO& stick : joy[0].stick)
            stick.num_axis = 2;
        joy[0].stick[1].axis[0].pos = -128;
        joy[0].stick[1].axis[1].pos = -128;
    }
    void TearDown() override
    {
        // Restores the bindings, pad buttons and configuration file so later tests see no pad.
        num_joysticks = 0;
        bindings = saved_bindings_;
        desktop_controls = default_desktop_controls;
        set_config_file("");
        HeldKeys::TearDown();
    }
    static void stick(int index, int x, int y)
    {
        joy[0].stick[index].axis[0].pos = x;
        joy[0].stick[index].axis[1].pos = y;
    }
    static void button(int number, bool held) { joy[0].button[number].b = held; }

private:
    KeyBindings saved_bindings_{};
};

// Stick 1 holds the triggers, which no test here moves.
constexpr int LEFT_STICK = 0;
constexpr int DPAD = 2;

TEST_F(Pad, TheLeftStickPastItsDeadZoneAndTheDPadMoveAsTheArrowKeysDo)
{
    struct Case {
        const char* what;
        int stick_index, x, y;
        HeldActions held;
    };
    const Case cases[] = {
        {"a stick at rest holds nothing", LEFT_STICK, 0, 0, 0},
        {"a stick inside its dead zone holds nothing", LEFT_STICK, 60, -60, 0},
        {"a stick pushed right", LEFT_STICK, 100, 0, HOLD_RIGHT},
        {"a stick pushed up and left", LEFT_STICK, -128, -90, HOLD_LEFT | HOLD_UP},
        {"the d-pad down", DPAD, 0, 128, HOLD_DOWN},
        {"the d-pad left", DPAD, -128, 0, HOLD_LEFT},
    };
    for (const Case& c : cases) {
        // Both sticks are reset first so no case inherits the previous one's position.
        stick(LEFT_STICK, 0, 0);
        stick(DPAD, 0, 0);
        stick(c.stick_index, c.x, c.y);
        // At rest and at 60 nothing is held while 100 holds, so the dead zone's edge lies between
        // 60 and 100 on an axis.
        EXPECT_EQ(keyboard_control_keys().held, c.held) << c.what;
    }
}

TEST_F(Pad, FourButtonsFireChargeSwapAndToggleAutofireAddingToTheKeys)
{
    // Buttons 7 and 5 hold no action by default.
    const std::pair<int, HeldActions> defaults[] = {
        {0, HOLD_FIRE}, {1, HOLD_CHARGE}, {2, HOLD_SWITCH}, {3, HOLD_AUTOFIRE}, {7, 0}, {5, 0}};
    for (const auto& [number, action] : defaults) {
        button(number, true);
        EXPECT_EQ(keyboard_control_keys().held, action) << "button " << number;
        button(number, false);
    }
    // Button 0 plus the Left key gives both actions, and the pad does not raise escape.
    button(0, true);
    hold({KEY_LEFT});
    EXPECT_EQ(keyboard_control_keys().held, HOLD_FIRE | HOLD_LEFT);
    EXPECT_FALSE(keyboard_control_keys().escape);
}

TEST_F(Pad, TheButtonSettingsChooseTheButtonsAndAnUnknownNumberKeepsTheDefault)
{
    std::string path = (std::filesystem::temp_directory_path() / "vt-pad-XXXXXX").string();
    // mkstemp makes a unique file; its descriptor is closed and the text written through a stream
    // instead.
    const int fd = mkstemp(path.data());
    ASSERT_GE(fd, 0);
    close(fd);
    // 5 is accepted, -1 and 99 are refused and keep the defaults, and 9 becomes the pause button.
    std::ofstream(path) << "[Misc]\njoy_fire = 5\njoy_charge = -1\njoy_switch = 99\njoy_pause = 9\n";
    set_config_file(path.c_str());
    read_pad_buttons();
    // The file goes once read_pad_buttons has read it.
    std::remove(path.c_str());
    EXPECT_EQ(desktop_controls.joy_fire, 5);
    EXPECT_EQ(desktop_controls.joy_charge, default_desktop_controls.joy_charge);
    EXPECT_EQ(desktop_controls.joy_switch, default_desktop_controls.joy_switch);
    EXPECT_EQ(desktop_controls.joy_autofire, default_desktop_controls.joy_autofire);
    button(5, true);
    EXPECT_EQ(keyboard_control_keys().held, HOLD_FIRE);
    button(9, true);
    EXPECT_TRUE(pad_pause_held());
}

// Global so the menu action's capture-less lambda can count.
int games_started = 0;

TEST_F(Pad, ThePadMovesThroughTheMenuAndChoosesWithItsFireButton)
{
    const MenuActions actions = {[] { games_started++; }, [] {}, [] {}, [] {}, [] {}};
    menu_selection = MENU_START_GAME;
    // A delay of 0 lets the first press act at once.
    key_delay = 0;
    stick(DPAD, 0, 128);
    read_menu_keys(actions);
    EXPECT_EQ(menu_selection, MENU_DIFFICULTY);
    // The move set a key delay, so a second read while the d-pad is still held leaves the
    // selection where it was.
    read_menu_keys(actions);
    EXPECT_EQ(menu_selection, MENU_DIFFICULTY) << "a held pad repeats after the delay, as a held key does";
    stick(DPAD, 0, 0);
    stick(LEFT_STICK, 0, -128);
    read_menu_keys(actions); // still held: the delay runs on
    stick(LEFT_STICK, 0, 0);
    read_menu_keys(actions); // let go: the delay ends
    stick(LEFT_STICK, 0, -128);
    read_menu_keys(actions);
    EXPECT_EQ(menu_selection, MENU_START_GAME);
    stick(LEFT_STICK, 0, 0);
    read_menu_keys(actions);
    // Reset here so only the fire button's start is counted.
    games_started = 0;
    button(0, true);
    read_menu_keys(actions);
    EXPECT_EQ(games_started, 1);
}

TEST_F(Pad, NoPadHoldsNothingWhateverItsStateSays)
{
    stick(LEFT_STICK, 128, 128);
    button(0, true);
    // With no pad reported, the stick and button state above must be ignored.
    num_joysticks = 0;
    EXPECT_EQ(keyboard_control_keys().held, 0u);
    EXPECT_FALSE(read_pad().any());
}

class Pausing : public HeldKeys {
protected:
    void SetUp() override
    {
        HeldKeys::SetUp();
        clear_window_events();
        desktop_controls = default_desktop_controls;
        // Each call reports and forgets a pending pause, so one call here starts every test from
        // none.
        pause_asked(); // forgets a pause key held by an earlier test
    }
    void TearDown() override
    {
        clear_window_events();
        HeldKeys::TearDown();
        // Forgets any pause this test left pending.
        pause_asked();
    }
};

TEST_F(Pausing, ThePauseKeyPausesOnItsPressAndResumesOnTheNext)
{
    hold({KEY_P});
    // The press is edge-triggered: it pauses once, and holding on or letting go keeps the pause.
    EXPECT_TRUE(pause_asked());
    EXPECT_EQ(pause_tick(), PauseTick::HOLD) << "the press that paused is still held";
    hold({});
    EXPECT_EQ(pause_tick(), PauseTick::HOLD);
    hold({KEY_P});
    EXPECT_EQ(pause_tick(), PauseTick::RESUME);
    // The resume press is still held, so it must not pause again.
    EXPECT_FALSE(pause_asked()) << "the key that resumed must be let go first";
    hold({});
    EXPECT_FALSE(pause_asked());
}

TEST_F(Pausing, ABoundPauseKeyAndFocusLossPauseAndEscOrTheCloseButtonLeave)
{
    desktop_controls.key_pause = KEY_F1;
    hold({KEY_P});
    // Binding F1 takes the place of P.
    EXPECT_FALSE(pause_asked()) << "P is only the default";
    hold({KEY_F1});
    EXPECT_TRUE(pause_asked());
    hold({});
    on_focus_lost();
    EXPECT_TRUE(pause_asked());
    // The second call finds the focus-loss pause already taken.
    EXPECT_FALSE(pause_asked()) << "one loss pauses once";
    hold({KEY_ESC});
    // Esc and the close button each leave the pause.
    EXPECT_EQ(pause_tick(), PauseTick::LEAVE);
    hold({});
    on_close_button();
    EXPECT_EQ(pause_tick(), PauseTick::LEAVE);
}

TEST_F(Pausing, ThePausedPictureWritesPausedOverBothPlayfieldsAndDrawsNothingOfTheGame)
{
    prepare_sprite_sets_once();
    fresh_display();
    // Values run 1 to 200 and change between neighbours, so any drawing over the frame buffer or a
    // pixel copied from the wrong place shows.
    for (int y = 0; y < SCREEN_HEIGHT; y++)
        for (int x = 0; x < SCREEN_WIDTH; x++)
            putpixel(display_whole, x, y, (x + y) % 200 + 1);
    BITMAP* before = create_bitmap_ex(8, SCREEN_WIDTH, SCREEN_HEIGHT);
    blit(frame_buffer, before, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    // The random position is taken before drawing so any draw from the game's sequence shows.
    const RandomPosition random = random_position();

    BITMAP* picture = create_bitmap_ex(8, SCREEN_WIDTH, SCREEN_HEIGHT);
    draw_paused_picture(picture);

    EXPECT_EQ(random_position(), random) << "the pause drew from the game's random sequence";
    // Every 7th row and 3rd column of the frame buffer must be unchanged.
    for (int y = 0; y < SCREEN_HEIGHT; y += 7)
        for (int x = 0; x < SCREEN_WIDTH; x += 3)
            ASSERT_EQ(getpixel(frame_buffer, x, y), getpixel(before, x, y)) << x << "," << y;
    // The last frame shows above and below the bar, which covers the middle
    // of each playfield, and the text is in it.
    EXPECT_EQ(getpixel(picture, 5, 100), getpixel(before, 5, 100));
    EXPECT_EQ(getpixel(picture, 600, 400), getpixel(before, 600, 400));
    for (int side = 0; side < SIDE_COUNT; side++) {
        int text_pixels = 0;
        const int left = side * PLAYFIELD_WIDTH;
        // A 20-row band around each playfield's middle, where the bar lies; any pixel other than
        // bar colour 1 counts as text.
        for (int y = PLAYFIELD_HEIGHT / 2 - 10; y < PLAYFIELD_HEIGHT / 2 + 10; y++)
            for (int x = left; x < left + PLAYFIELD_WIDTH; x++)
                text_pixels += getpixel(picture, x, y) != 1;
        EXPECT_GT(text_pixels, 40) << "side " << side;
        // Five pixels in from the side's left edge lies bar, not text.
        EXPECT_EQ(getpixel(picture, left + 5, PLAYFIELD_HEIGHT / 2), 1) << "side " << side;
    }
    destroy_bitmap(picture);
    destroy_bitmap(before);
}

} // namespace

namespace {

TEST(ReplayViewer, SpacePausesRightPlaysFourTicksAndDotStepsOneWhilePaused)
{
    struct Moment {
        bool space, right, dot;
        int ticks;
    };
    const Moment moments[] = {
        {false, false, false, 1}, // plays at its own pace
        {false, true, false, 4},  // fast while Right is held
        {false, true, true, 4},   // '.' does nothing while playing
        {true, false, false, 0},  // Space pauses
        {true, false, false, 0},  // held on, it stays paused
        {false, true, false, 0},  // no fast play while paused
        {false, false, true, 1},  // '.' plays one tick
        {false, false, true, 0},  // and only on its press
        {false, false, false, 0},
        {false, false, true, 1},
        {true, false, false, 1},  // Space again resumes
        {false, false, false, 1},
    };
    // One viewer for every moment: whether Space or '.' was already held carries from each call to
    // the next.
    ReplayViewerKeys viewer;
    int moment = 0;
    for (const Moment& m : moments) {
        EXPECT_EQ(viewer_ticks(viewer, m.space, m.right, m.dot), m.ticks) << "moment " << moment;
        moment++;
    }
}

} // namespace
