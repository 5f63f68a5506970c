#pragma once

// What choosing an item does beyond the menu itself. The title menu passes
// the real ones; tests pass stand-ins that record the call.
struct MenuActions {
    void (*start_game)();
    void (*set_controls)();
    void (*leave)();
    void (*online_scores)();
};

// One frame of the menu's keys, read from the library's key array: moves the
// highlight, changes difficulty and start stage, and runs the chosen action.
// Keys held together all take effect on the same frame.
void read_menu_keys(const MenuActions& actions);

// From now on a key pressed and released between two frames of the menu
// still acts on the next one; forgets the presses made before.
void note_menu_taps();
