#include "player/control_source.h"

#include "core/player_state.h"
#include "desktop/gamepad.h"

#include <allegro.h>

ControlSource control_source = keyboard_control_keys;
ControlKeys last_control_keys;

namespace {

// The pad's state as the game actions it holds.
HeldActions pad_held_actions(const PadState& pad)
{
    const struct {
        bool held;
        HeldAction action;
    } actions[] = {
        {pad.left, HOLD_LEFT},   {pad.right, HOLD_RIGHT},   {pad.up, HOLD_UP},         {pad.down, HOLD_DOWN},
        {pad.fire, HOLD_FIRE},   {pad.swap, HOLD_SWITCH},   {pad.charge, HOLD_CHARGE}, {pad.autofire, HOLD_AUTOFIRE},
    };
    HeldActions held = 0;
    for (const auto& a : actions)
        if (a.held)
            held |= a.action;
    return held;
}

} // namespace

ControlKeys keyboard_control_keys()
{
    ControlKeys keys;
    for (int action = 0; action < KEY_BINDING_COUNT; action++)
        if (key[binding_at(bindings, action)])
            keys.held |= 1u << action;
    // The pad stands in for the keys, and is kept in a replay as they are.
    keys.held |= pad_held_actions(read_pad());
    keys.escape = key[KEY_ESC] != 0;
    return keys;
}
