#include "frontend/menu_input.h"

#include "core/game_state.h"
#include "desktop/gamepad.h"
#include "frontend/held_keys.h"
#include "frontend/menu_state.h"
#include "game/practice.h"

#include <allegro.h>

#include <array>
#include <atomic>

namespace {

// A held menu key acts again after this many ignored frames.
constexpr int REPEAT_DELAY = 7;
// After a choice, and so after a game or the key prompts, a select key still
// held must wait this long before it chooses again.
constexpr int SELECT_DELAY = 20;
// The key prompts start, and the menu resumes after them, with this delay.
constexpr int PROMPTS_DELAY = 10;

// Every key pressed since the menu last looked, noted by the keyboard's
// callback: a tap shorter than a frame, or made while the machine was too
// busy to run one, would otherwise slip between two looks at the key array.
std::array<std::atomic<bool>, KEY_MAX> tapped;

void note_tap(int scancode)
{
    constexpr int RELEASED = 0x80;
    if (!(scancode & RELEASED))
        tapped[scancode] = true;
}
END_OF_FUNCTION(note_tap)

void forget_taps()
{
    for (std::atomic<bool>& tap : tapped)
        tap = false;
}

constexpr int EASIEST = 0;
constexpr int HARDEST = DIFFICULTY_COUNT - 1;

// Round the items, over those not shown.
void move_by(int step)
{
    do
        menu_selection = (menu_selection + MENU_ITEM_COUNT + step) % MENU_ITEM_COUNT;
    while (!menu_item_shown(menu_selection));
}

void move_up(const MenuActions&)
{
    move_by(-1);
}

void move_down(const MenuActions&)
{
    move_by(1);
}

void press_left(const MenuActions&)
{
    if (menu_selection == MENU_STAGE && game.start_stage > FIRST_STAGE)
        game.start_stage--;
    if (menu_selection == MENU_DIFFICULTY && game.difficulty > EASIEST)
        game.difficulty--;
    if (menu_selection == MENU_PRACTICE && game.practice_boss > NO_PRACTICE)
        game.practice_boss--;
}

void press_right(const MenuActions&)
{
    if (menu_selection == MENU_STAGE && game.start_stage < LAST_STAGE)
        game.start_stage++;
    if (menu_selection == MENU_DIFFICULTY && game.difficulty < HARDEST)
        game.difficulty++;
    if (menu_selection == MENU_PRACTICE && game.practice_boss < PRACTICE_CHOICES - 1)
        game.practice_boss++;
}

void choose_item(const MenuActions& actions)
{
    switch (menu_selection) {
    case MENU_EXIT:
        actions.leave();
        break;
    case MENU_SET_CONTROLS:
        key_delay = PROMPTS_DELAY;
        actions.set_controls();
        key_delay = PROMPTS_DELAY;
        break;
    case MENU_START_GAME:
        actions.start_game();
        break;
    case MENU_ONLINE_SCORES:
        actions.online_scores();
        break;
    }
    // The game and the prompts had the keys meanwhile.
    forget_taps();
    key_delay = SELECT_DELAY;
}

struct MenuControl {
    std::array<int, 3> scancodes; // unused places are 0
    bool PadState::*pad;          // the pad's direction or button that does the same
    void (*apply)(const MenuActions& actions);
};

// In the order they are tested each frame.
const MenuControl controls[] = {
    {{KEY_UP, KEY_8_PAD}, &PadState::up, move_up},
    {{KEY_DOWN, KEY_2_PAD}, &PadState::down, move_down},
    {{KEY_LEFT, KEY_4_PAD}, &PadState::left, press_left},
    {{KEY_RIGHT, KEY_6_PAD}, &PadState::right, press_right},
    {{KEY_ENTER, KEY_SPACE, KEY_Z}, &PadState::fire, choose_item},
};

bool held(const MenuControl& control, const PadState& pad)
{
    for (int scancode : control.scancodes)
        if (scancode != 0 && (key[scancode] || tapped[scancode]))
            return true;
    return pad.*control.pad;
}

} // namespace

void note_menu_taps()
{
    LOCK_FUNCTION(note_tap);
    LOCK_VARIABLE(tapped);
    forget_taps();
    keyboard_lowlevel_callback = note_tap;
}

void read_menu_keys(const MenuActions& actions)
{
    const PadState pad = read_pad();
    if (!any_key_held() && !pad.any())
        key_delay = 0;
    if (key_delay != 0) {
        key_delay--;
        return;
    }
    for (const MenuControl& control : controls) {
        if (held(control, pad)) {
            key_delay = REPEAT_DELAY;
            control.apply(actions);
        }
    }
    forget_taps();
}
