#pragma once

// The menus look at every scancode of the library's key array from 1 to 126;
// index 0 is no key.

bool any_key_held();
// The highest held scancode, or 0 when no key is held.
int highest_held_key();
