#include "frontend/menu_input.h"

#include "core/game_state.h"
#include "desktop/desktop_keys.h"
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

// The title menu's actions while its keys are read.
const MenuActions* title_actions;

// Round the items, over those not shown.
void move_by(int step)
{
    do
        menu_selection = (menu_selection + MENU_ITEM_COUNT + step) % MENU_ITEM_COUNT;
    while (!menu_item_shown(menu_selection));
}

void move_up()
{
    move_by(-1);
}

void move_down()
{
    move_by(1);
}

void press_left()
{
    if (menu_selection == MENU_STAGE && game.start_stage > FIRST_STAGE)
        game.start_stage--;
    if (menu_selection == MENU_DIFFICULTY && game.difficulty > EASIEST)
        game.difficulty--;
    if (menu_selection == MENU_PRACTICE && game.practice_boss > NO_PRACTICE)
        game.practice_boss--;
}

void press_right()
{
    if (menu_selection == MENU_STAGE && game.start_stage < LAST_STAGE)
        game.start_stage++;
    if (menu_selection == MENU_DIFFICULTY && game.difficulty < HARDEST)
        game.difficulty++;
    if (menu_selection == MENU_PRACTICE && game.practice_boss < PRACTICE_CHOICES - 1)
        game.practice_boss++;
}

// What each item does when chosen; items that only change with left and
// right have none.
void (*MenuActions::*const item_actions[MENU_ITEM_COUNT])() = {
    &MenuActions::start_game, nullptr, nullptr, nullptr, &MenuActions::set_controls, &MenuActions::online_scores,
    &MenuActions::options, &MenuActions::leave,
};

void choose_item()
{
    if (menu_selection == MENU_SET_CONTROLS)
        key_delay = PROMPTS_DELAY;
    if (void (*MenuActions::*const action)() = item_actions[menu_selection])
        (title_actions->*action)();
    // The game and the other screens had the keys meanwhile.
    delay_menu_keys();
}

struct MenuControl {
    std::array<int, 3> scancodes; // unused places are 0
    bool PadState::*pad;          // the pad's direction or button that does the same, if any
    void (*MenuMoves::*move)();
};

// In the order they are tested each frame.
const MenuControl controls[] = {
    {{KEY_UP, KEY_8_PAD}, &PadState::up, &MenuMoves::up},
    {{KEY_DOWN, KEY_2_PAD}, &PadState::down, &MenuMoves::down},
    {{KEY_LEFT, KEY_4_PAD}, &PadState::left, &MenuMoves::left},
    {{KEY_RIGHT, KEY_6_PAD}, &PadState::right, &MenuMoves::right},
    {{KEY_ENTER, KEY_SPACE, KEY_Z}, &PadState::fire, &MenuMoves::choose},
    {{KEY_ESC}, nullptr, &MenuMoves::back},
};

bool held(const MenuControl& control, const PadState& pad)
{
    // Alt+Enter switches the full screen and chooses nothing.
    const bool alt = key[KEY_ALT] || key[KEY_ALTGR];
    for (int scancode : control.scancodes)
        if (scancode != 0 && !(alt && scancode == KEY_ENTER) && (key[scancode] || tapped[scancode]))
            return true;
    return control.pad && pad.*control.pad;
}

const MenuMoves title_moves = {move_up, move_down, press_left, press_right, choose_item, nullptr};

} // namespace

void note_menu_taps()
{
    LOCK_FUNCTION(note_tap);
    LOCK_VARIABLE(tapped);
    forget_taps();
    listen_to_keys(note_tap);
}

void read_menu_keys(const MenuActions& actions)
{
    title_actions = &actions;
    read_menu_moves(title_moves);
}

void read_menu_moves(const MenuMoves& moves)
{
    const PadState pad = read_pad();
    if (!any_key_held() && !pad.any())
        key_delay = 0;
    if (key_delay != 0) {
        key_delay--;
        return;
    }
    for (const MenuControl& control : controls) {
        if (held(control, pad) && moves.*control.move) {
            key_delay = REPEAT_DELAY;
            (moves.*control.move)();
        }
    }
    forget_taps();
}

void delay_menu_keys()
{
    forget_taps();
    key_delay = SELECT_DELAY;
}
