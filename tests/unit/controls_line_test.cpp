// The controls line of the press-space screen names the keys as bound, so
// a redefinition shows there.
#include "frontend/controls_line.h"

#include <allegro.h>
#include <gtest/gtest.h>

namespace {

// Brace order matters: the four arrows, then Z, C, X and A, which the expected line reads as fire,
// swap, charge and autofire.
constexpr KeyBindings DEFAULT_KEYS{KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN, KEY_Z, KEY_C, KEY_X, KEY_A};

TEST(ControlsLine, NamesTheDefaultKeys)
{
    EXPECT_EQ(controls_line(DEFAULT_KEYS), "ARROWS MOVE  Z FIRE  X CHARGE  C SWAP  A AUTOFIRE");
}

TEST(ControlsLine, ShowsRedefinedKeys)
{
    KeyBindings keys = DEFAULT_KEYS;
    keys.key_up = KEY_W;
    keys.key_left = KEY_A;
    keys.key_down = KEY_S;
    keys.key_right = KEY_D;
    keys.key_fire = KEY_SPACE;
    keys.key_autofire = KEY_F1;
    // Moves are named up, left, down, right, joined by slashes.
    EXPECT_EQ(controls_line(keys), "W/A/S/D MOVE  SPACE FIRE  X CHARGE  C SWAP  F1 AUTOFIRE");
}

TEST(ControlsLine, OneMovedArrowNamesEveryMoveKey)
{
    KeyBindings keys = DEFAULT_KEYS;
    keys.key_down = KEY_2_PAD;
    // Moving one arrow switches the line from "ARROWS" to all four names. A keypad key reads as
    // PAD and its number.
    EXPECT_EQ(controls_line(keys).substr(0, 27), "UP/LEFT/PAD 2/RIGHT MOVE  Z");
}

struct NamedKey {
    int scancode;
    const char* name;
};

TEST(KeyName, ReadsAsTheKeysCap)
{
    const NamedKey cases[] = {
        {KEY_A, "A"},    {KEY_Z, "Z"},           {KEY_0, "0"},         {KEY_9, "9"},      {KEY_F12, "F12"},
        {KEY_0_PAD, "PAD 0"}, {KEY_ENTER_PAD, "PAD ENTER"}, {KEY_LCONTROL, "LCTRL"}, {KEY_STOP, "."},
        {KEY_CAPSLOCK, "CAPSLOCK"}, {KEY_MAX, "KEY 127"},
    };
    for (const NamedKey& c : cases)
        EXPECT_EQ(key_name(c.scancode), c.name) << c.scancode;
}

} // namespace
