#pragma once

// What choosing an item does beyond the menu itself. The title menu passes
// the real ones; tests pass stand-ins that record the call.
struct MenuActions {
    void (*start_game)();
    void (*set_controls)();
    void (*online_scores)();
    void (*options)();
    void (*leave)();
};

// One frame of the menu's keys, read from the library's key array: moves the
// highlight, changes difficulty and start stage, and runs the chosen action.
// Keys held together all take effect on the same frame.
void read_menu_keys(const MenuActions& actions);

// What a screen of rows does with each key: up, down, left, right, choose
// (Enter, Space, Z or the pad's fire) and back (Esc); a move left out does
// nothing.
struct MenuMoves {
    void (*up)();
    void (*down)();
    void (*left)();
    void (*right)();
    void (*choose)();
    void (*back)();
};

// One frame of such a screen's keys, with the title menu's repeat, delays
// and taps.
void read_menu_moves(const MenuMoves& moves);
// A key held from what went before, as a choice that opened a screen, waits
// before it acts again.
void delay_menu_keys();

// From now on a key pressed and released between two frames of the menu
// still acts on the next one; forgets the presses made before.
void note_menu_taps();
