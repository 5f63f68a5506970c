/*
 * Defines the player and the key bindings; binding_at maps an index from 0 to 7 onto the key
 * fields in the order they are declared.
 */
#include "core/player_state.h"

Player player;
KeyBindings bindings;

int& binding_at(KeyBindings& keys, int index)
{
    int* const slots[KEY_BINDING_COUNT] = {
        &keys.key_left, &keys.key_right, &keys.key_up, &keys.key_down,
        &keys.key_fire, &keys.key_switch, &keys.key_charge, &keys.key_autofire,
    };
    return *slots[index];
}
