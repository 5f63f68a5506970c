#include "player/control_source.h"

#include "core/player_state.h"
#include "desktop/gamepad.h"

#include <allegro.h>

ControlSource control_source = keyboard_control_keys;
ControlKeys last_control_keys;

ControlKeys keyboard_control_keys()
{
    ControlKeys keys;
    for (int action = 0; action < KEY_BINDING_COUNT; action++)
        if (key[binding_at(bindings, action)])
            keys.held |= 1u << action;
    // The pad stands in for the keys, and is kept in a replay as they are.
    keys.held |= pad_held_actions();
    keys.escape = key[KEY_ESC] != 0;
    return keys;
}
