/*
 * Scans the bindable scancodes from the highest down, so the highest held one wins; 0 means none.
 */
#include "frontend/held_keys.h"

#include "game/settings.h"

#include <allegro.h>

bool any_key_held()
{
    return highest_held_key() != 0;
}

int highest_held_key()
{
    for (int scancode = LAST_BINDABLE_SCANCODE; scancode >= FIRST_BINDABLE_SCANCODE; scancode--)
        if (key[scancode])
            return scancode;
    return 0;
}
